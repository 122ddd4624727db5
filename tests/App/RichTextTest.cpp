#include <gtest/gtest.h>

#include <string>

#include "App/RichText.h"

namespace {

TEST(RichTextTest, MarkupIsDroppedOrRenderedAsTerminalAttributes) {
    struct Case {
        const char* text;
        const char* plain;
        const char* styled;
    };
    const Case cases[] = {
        {"<B>THE OPEN BARREL</B>", "THE OPEN BARREL", "\x1b[1mTHE OPEN BARREL\x1b[22m"},
        {"a <i>quiet</i> night", "a quiet night", "a \x1b[3mquiet\x1b[23m night"},
        {"<color=#AE0103>red</color> and <size=40>big</size>", "red and big", "red and big"},
        // Nested bold ends at the last close; an unclosed one ends with the text.
        {"<b>a <B>b</B> c</b>", "a b c", "\x1b[1ma b c\x1b[22m"},
        {"<b>open", "open", "\x1b[1mopen\x1b[22;23m"},
        // Angle brackets that are no markup stay as written.
        {"1 < 2 and <x> or <color>", "1 < 2 and <x> or <color>", "1 < 2 and <x> or <color>"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(App::RichText::Plain(c.text), c.plain);
        EXPECT_EQ(App::RichText::Styled(c.text), c.styled);
        EXPECT_EQ(App::RichText::Render(c.text, false), c.plain);
    }
}

}  // namespace
