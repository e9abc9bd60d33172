#include <gtest/gtest.h>

#include <string>

#include "cars/MarkerTag.h"

namespace fc {
namespace {

constexpr MarkerTag kAll[] = {
    MarkerTag::sagadonus,   MarkerTag::soladonus,   MarkerTag::benzingiris, MarkerTag::hizlan,
    MarkerTag::yikamabekle, MarkerTag::yikamabuton, MarkerTag::yikamaodeme, MarkerTag::Finish};

// Cars tell their markers apart with IsMarkerTag; the loader with ParseMarkerTag. Both must
// name every kind alike and take nothing but the exact tag.
TEST(MarkerTag, EachKindIsKnownByItsExactTagAlone) {
    for (MarkerTag kind : kAll) {
        const std::string name = MarkerTagName(kind);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(ParseMarkerTag(name), kind) << name;
        for (MarkerTag other : kAll)
            EXPECT_EQ(IsMarkerTag(name, other), other == kind) << name;
        for (const std::string& near :
             {name.substr(0, name.size() - 1), name + " ", name + "s",
              std::string(1, static_cast<char>(name[0] ^ 0x20)) + name.substr(1)}) {
            EXPECT_FALSE(IsMarkerTag(near, kind)) << '"' << near << '"';
            EXPECT_FALSE(ParseMarkerTag(near)) << '"' << near << '"';
        }
    }
    EXPECT_FALSE(IsMarkerTag("", MarkerTag::Finish));
}

}  // namespace
}  // namespace fc
