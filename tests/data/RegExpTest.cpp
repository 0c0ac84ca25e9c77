/*
 * Checks that RegExp follows ECMAScript where other engines differ, with one matching and one
 * failing text per pattern. Patterns that cannot be compiled or take too long must give false and
 * a trace.
 */
#include "ryPlatform/text/RegExp.h"
#include "support/Testing.h"

namespace ry {
namespace {

TEST(RegExp, MatchesAsECMAScriptDoes)
{
    // Matches are found anywhere unless anchored, and $ does not accept a trailing line break. \d
    // and \w are limited to ASCII, the car counts as two units, and a reference to a group that
    // took no part matches the empty text.
    const struct {
        const char* pattern;
        const char* matching;
        const char* other;
    } cases[] = {
        {"true", "untrue!", "TRUE"},
        {R"(^\d+$)", "12", "12\n"},
        {R"(^\d\w$)", "1a", "١ä"},
        {"^b", "b", "a\nb"},
        {"^a.b$", "a\tb", "a\rb"},
        {"^..$", "🚗", "a\u2028"},
        {R"(^[\u0020-\uFFFF]+$)", "ü🚗", "\n"},
        {R"(^\s[^\S]$)", "\u00A0\uFEFF", " x"},
        {R"(^[\w-.]+@[a-]$)", "a-b.c@-", "a,b@a"},
        {R"(^[$.^[]\$$)", "[$", "a$"},
        {"^[^]$|[]", "\n", "ab"},
        {R"(^\A\z\e\h\/$)", "Azeh/", ""},
        {R"(^\x41\v\cJ[\b]\t$)", "A\v\n\b\t", "A\n\n\b\t"},
        {"^a{2,3}?b{,1}$", "aab{,1}", "aab"},
        {R"(^(?:(a)|b)\1c$)", "bc", "ac"},
        {R"(^(?<twice>.)\k<twice>$)", "aa", "ab"},
        {R"(^(?!null$)(?=.)\b)", "nulls", "null"},
        {R"(\c*)", "\\", "A4"},
        {R"(^[\c1\c]+$)", "\x11\\c", "1"},
        {R"(^\0061$)", "\0061", "1"},
    };
    for (const auto& [pattern, matching, other] : cases) {
        EXPECT_TRUE(RegExp(pattern).test(matching)) << pattern;
        EXPECT_FALSE(RegExp(pattern).test(other)) << pattern;
    }
    EXPECT_TRUE(RegExp("").test(""));
}

TEST(RegExp, APatternThatIsBrokenOrRunsAwayGivesFalseAndATrace)
{
    // The nested repetition tries exponentially many ways to split the 60 letters. Its second
    // alternative would match the final "!", so false shows that the search was given up.
    const QString text = QString(60, u'a') + u'!';
    for (const char* pattern : {"(a", "[a", "a\\", "*a", "[z-a]", "(?i)a", "a++", "(*ACCEPT)", "^(a+)+$|!"}) {
        const test::TraceLog traces;
        EXPECT_FALSE(RegExp(pattern).test(text)) << pattern;
        EXPECT_TRUE(traces.contains(pattern)) << pattern;
    }
}

} // namespace
} // namespace ry
