#include "rules/FormulaCache.h"

#include "platform/io/Format.h"
#include "platform/scene/Engine.h"

namespace qv::GameLogic {

InfiniteFloat FormulaCache::Get(std::string_view categoryKey, std::string_view cacheKey, const CacheCalc& calc) {
  auto it = cacheDictionary_.find(categoryKey);
  if (it == cacheDictionary_.end()) it = cacheDictionary_.emplace(std::string(categoryKey), Pairs{}).first;
  // calc may itself use the cache and add category keys; a rehash then invalidates iterators but not
  // references, so hold the list by reference from here on.
  Pairs& pairs = it->second;
  for (const auto& pair : pairs) {
    if (pair.first == cacheKey) return pair.second;
  }
  const InfiniteFloat result = calc();
  pairs.emplace_back(std::string(cacheKey), result);
  if (pairs.size() > MaxCacheCount) pairs.erase(pairs.begin());
  return result;
}

std::vector<std::string> FormulaCache::Keys(std::string_view categoryKey) const {
  std::vector<std::string> keys;
  if (auto it = cacheDictionary_.find(categoryKey); it != cacheDictionary_.end()) {
    for (const auto& pair : it->second) keys.push_back(pair.first);
  }
  return keys;
}

// One per launch (and per test): what an earlier launch worked out from its master data is not kept.
FormulaCache& SharedFormulaCache() { return platform::Engine::Current().Get<FormulaCache>(); }

InfiniteFloat GetCache(CacheCategory cacheCategory, std::string_view cacheKey, const CacheCalc& calc) {
  return GetCache(ToCacheKey(static_cast<int>(cacheCategory)), cacheKey, calc);
}

InfiniteFloat GetCache(std::string_view categoryKey, std::string_view cacheKey, const CacheCalc& calc) {
  return SharedFormulaCache().Get(categoryKey, cacheKey, calc);
}

std::string ToCacheKey(int value) { return platform::Format("{0}", value); }
std::string ToCacheKey(CacheCategory cacheCategory, int id) {
  return platform::Format("{0}_{1}", static_cast<int>(cacheCategory), id);
}
std::string ToCacheKey(int first, int second) { return platform::Format("{0}_{1}", first, second); }

}  // namespace qv::GameLogic
