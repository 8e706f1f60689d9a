#pragma once

#include <array>

namespace korvessa {

/// What the splash screen tells while the app starts. Each fits four lines on a phone.
inline constexpr std::array kSplashScreenTrivia{
    "The first Solara Games were held in 1894 at Port Ellisande, with 212 athletes from eleven countries.",
    "Team Arvania was founded in 1902 by six rowers who paid their way to the Games by selling their boat.",
    "The Solara rings circle one sun to show that athletes of every land compete under the same sky.",
    "Arvania won its first gold medal in 1906, when the shepherd Ivo Marrenk ran the marathon in boots.",
    "The Parasolara Games began in 1956 at Lake Orsavel, where 340 athletes met in just seven sports.",
    "Swimmer Liska Dovrane holds the Arvanian record of fourteen medals, nine of them gold, from four Games.",
    "Only three cities have hosted the Solara Games twice: Port Ellisande, Vantessa and Old Carrowmere.",
    "The star on the team's crest is the one that stands above Mount Korvessa on midsummer night.",
    "Arvania's youngest champion was a diver aged 14. Its oldest was an archer who won gold at 61.",
    "More than 10,400 athletes from 187 countries are expected to take part in the 2012 Solara Games.",
    "The Solara flame is lit by a mirror at dawn and is carried for one hundred days before the Games open.",
    "Team Arvania had its best Games in 1988 at Vantessa, bringing home 74 medals in nineteen sports.",
};

} // namespace korvessa
