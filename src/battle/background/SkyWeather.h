#pragma once
// The weather a sky's name calls for. The background driver looks for each weather's mark anywhere in the name:
// "sky_c" a thunderstorm (rain, and the boss music), "sky_d" night, "sky_e" space, "sky_g" the underworld; the
// night look goes with all three dark skies, and the clouds go only under a sky marked both "sky_e" and "sky_g".

#include <string_view>

namespace qv {

struct SkyWeather {
  bool nightUI = false, night = false, thunderstorm = false, space = false, yomi = false, clouds = true;

  static SkyWeather Of(std::string_view skyName) {
    auto has = [skyName](std::string_view mark) { return skyName.find(mark) != std::string_view::npos; };
    SkyWeather w;
    w.night = has("sky_d");
    w.thunderstorm = has("sky_c");
    w.space = has("sky_e");
    w.yomi = has("sky_g");
    w.nightUI = w.night || w.space || w.yomi;
    w.clouds = !(w.space && w.yomi);
    return w;
  }
};

}  // namespace qv
