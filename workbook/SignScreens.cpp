// The tables of the comparison-sign screens 7 to 9: each picture, its board, and the things of its
// two groups, whose counts decide the right sign.
#include "workbook/SignScreen.h"

namespace workbook {

namespace {

// Four cars against five planes, so "<" is right. The answer is stored nowhere in the table:
// adding or removing a thing can change it. The 576-wide picture is clipped to 575, losing its
// last column.
const SignTable screen7 = {
    .panel = {0, 72, 577, 185},
    .image = {575, 185},
    .picture = ":/workbook/compare7.svg",
    .pictureSize = {576, 185},
    .button = {287, 89, 33, 33},
    .describe = "машины и самолёты",
    .leftGroup = {{"машина", {21, 39, 89, 49}},
                  {"машина", {113, 39, 89, 49}},
                  {"машина", {21, 117, 89, 49}},
                  {"машина", {113, 117, 89, 49}}},
    .rightGroup = {{"самолёт", {389, 19, 88, 48}},
                   {"самолёт", {479, 45, 88, 48}},
                   {"самолёт", {389, 71, 88, 48}},
                   {"самолёт", {479, 97, 88, 48}},
                   {"самолёт", {389, 123, 88, 48}}},
};

// Three against three, the one table whose answer is "=". The description names the groups without
// their counts, which would give the answer away.
const SignTable screen8 = {
    .panel = {0, 72, 573, 183},
    .image = {571, 181},
    .picture = ":/workbook/compare8.svg",
    .pictureSize = {572, 181},
    .button = {266, 50, 40, 42},
    .describe = "куклы и мишки",
    .leftGroup = {{"кукла", {26, 73, 50, 96}}, {"кукла", {96, 27, 50, 96}}, {"кукла", {166, 73, 50, 96}}},
    .rightGroup = {{"мишка", {370, 61, 50, 70}}, {"мишка", {438, 61, 50, 70}}, {"мишка", {506, 61, 50, 70}}},
};

// Seven balloons against four balls, so ">" is right. The page starts at 80 rather than 72, just
// as this screen's title stands 8 lower than those of screens 7 and 8.
const SignTable screen9 = {
    .panel = {0, 80, 573, 183},
    .image = {571, 181},
    .picture = ":/workbook/compare9.svg",
    .pictureSize = {574, 182},
    .button = {281, 78, 40, 42},
    .describe = "воздушные шарики и мячи",
    .leftGroup = {{"воздушный шарик", {22, 17, 44, 107}},
                  {"воздушный шарик", {74, 17, 44, 107}},
                  {"воздушный шарик", {126, 17, 44, 107}},
                  {"воздушный шарик", {178, 17, 44, 107}},
                  {"воздушный шарик", {48, 91, 44, 86}},
                  {"воздушный шарик", {100, 91, 44, 86}},
                  {"воздушный шарик", {152, 91, 44, 86}}},
    .rightGroup = {{"мяч", {391, 34, 67, 43}},
                   {"мяч", {477, 34, 67, 43}},
                   {"мяч", {391, 114, 67, 43}},
                   {"мяч", {477, 114, 67, 43}}},
};

} // namespace

// Takes 7 to 9 only, unchecked: 7 gives index 0 and 9 gives index 2. SignScreen keeps the
// reference, so the tables must outlive the screens.
const SignTable &signTable(int screen) {
    static const SignTable *const tables[3] = {&screen7, &screen8, &screen9};
    return *tables[screen - 7];
}

} // namespace workbook
