// The data-contract XML of the save record: only DataContractXml::Error escapes, and what reads writes an XML
// that reads back to the same text.

#include "FuzzWorld.h"
#include "core/save/DataContractXml.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameData record = GameData::ZeroValues();
  try {
    record = DataContractXml::XMLToData<GameData>(fuzz::Text(data, size));
  } catch (const DataContractXml::Error&) {
    return 0;
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  try {
    const std::string xml = DataContractXml::DataToXML(record);
    const GameData again = DataContractXml::XMLToData<GameData>(xml);
    FUZZ_CHECK(DataContractXml::DataToXML(again) == xml);
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  return 0;
}
