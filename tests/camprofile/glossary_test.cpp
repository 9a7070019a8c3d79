// The Japanese texts against docs/glossary.md: no text of the page, the pictures, the command's reports and
// notices, the menu entries or the manual page holds a term the glossary marks wrong, a Latin word outside its
// list or ASCII punctuation beside Japanese; and every notice's two sentences quote the same numbers, units and
// typed texts, rendered with edge values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>

#include "camdesign/text/english.h"
#include "camdesign/text/notice_text.h"
#include "camdesign/text/report_words.h"
#include "run_command.h"

using namespace camdesign;

namespace {

// The backticked entries of a piece of the glossary.
std::vector<std::string> ticked(const std::string& text)
{
    std::vector<std::string> found;
    const std::regex tick("`([^`]+)`");
    for (std::sregex_iterator m(text.begin(), text.end(), tick), end; m != end; ++m)
        found.push_back((*m)[1]);
    return found;
}

// A wrong term's pattern, compiled once, with the right forms that hold it ("平面従動節" holds "平面"), which are
// taken out of a text before it is searched.
struct WrongTerm {
    std::string text;
    std::regex pattern;
    std::vector<std::string> holding;
};

struct Glossary {
    std::vector<std::string> right;   // every right form, longest first
    std::vector<WrongTerm> wrong;     // patterns no text may hold once the right forms are taken out
    std::set<std::string> latin;      // Latin words a Japanese text may hold
};

// The terms table (its first and last columns) and the list of Latin words after it.
Glossary readGlossary()
{
    const std::string page = readFile(std::string(SOURCE_DIR) + "/docs/glossary.md");
    Glossary g;
    const size_t latinAt = page.find("## 英字");
    std::istringstream lines(page.substr(0, latinAt));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| `", 0) != 0)
            continue;
        const size_t first = line.find('|', 1), last = line.rfind('|', line.size() - 2);
        for (const std::string& term : ticked(line.substr(1, first - 1)))
            g.right.push_back(term);
        for (const std::string& term : ticked(line.substr(last + 1)))
            g.wrong.push_back({term, std::regex(term), {}});
    }
    std::sort(g.right.begin(), g.right.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (WrongTerm& wrong : g.wrong)
        for (const std::string& right : g.right)
            if (std::regex_search(right, wrong.pattern))
                wrong.holding.push_back(right);
    for (const std::string& word : ticked(page.substr(latinAt)))
        g.latin.insert(word);
    return g;
}

std::string withoutAll(std::string text, const std::vector<std::string>& terms)
{
    for (const std::string& term : terms)
        for (size_t at = text.find(term); at != std::string::npos; at = text.find(term, at))
            text.erase(at, term.size());
    return text;
}

// What is wrong with a Japanese text: its wrong terms, its Latin words outside the list (options, file names and
// single letters allowed) and ASCII punctuation right after a Japanese character.
std::vector<std::string> faultsOf(const Glossary& g, const std::string& text, bool latinToo)
{
    std::vector<std::string> faults;
    for (const WrongTerm& wrong : g.wrong)
        if (std::regex_search(withoutAll(text, wrong.holding), wrong.pattern))
            faults.push_back("the term " + wrong.text);
    if (!latinToo)
        return faults;
    // Compiled once: a regex is built far more slowly than it searches, most of all under the sanitizers.
    static const std::regex named(R"(--[a-z-]+|\S*\.(json|svg|dxf|stl|csv)\b)");
    static const std::regex latin("(^|[^A-Za-z0-9_])([A-Za-z][A-Za-z0-9_]+)");
    const std::string words = std::regex_replace(text, named, " ");
    for (std::sregex_iterator m(words.begin(), words.end(), latin), end; m != end; ++m)
        if (!g.latin.count((*m)[2]))
            faults.push_back("the Latin word " + (*m)[2].str());
    // A CJK character (three UTF-8 bytes from E3) before prose's ASCII punctuation ("赤: ", "、 (mm)"), a space
    // inside the full-width marks, a range with its unit at one end only.
    const char* const layout[] = {"[\\xE3-\\xE9][\\x80-\\xBF][\\x80-\\xBF]([,:;] | ?\\()", " (、|。|）|」)|(（|「) ",
                                  "[0-9]〜-?[0-9.]+°"};
    static const std::regex layoutPatterns[] = {std::regex(layout[0]), std::regex(layout[1]), std::regex(layout[2])};
    for (size_t k = 0; k < std::size(layout); k++)
        if (std::regex_search(text, layoutPatterns[k]))
            faults.push_back(std::string("the layout ") + layout[k]);
    return faults;
}

// The string literals of a script's block from `from` to the first `to` or `orTo`, comments and object keys left
// out, each ${...} read as a number.
std::vector<std::string> scriptStrings(const std::string& path, const std::string& from, const std::string& to,
                                       const std::string& orTo)
{
    const std::string file = std::regex_replace(readFile(path), std::regex("// .*"), "");
    const size_t start = file.find(from);
    const std::string block = file.substr(start, std::min(file.find(to, start), file.find(orTo, start)) - start);
    std::vector<std::string> found;
    const std::regex literal(R"('((?:[^'\\]|\\.)*)'(\s*:)?|`([^`]*)`)");
    for (std::sregex_iterator m(block.begin(), block.end(), literal), end; m != end; ++m)
        if (!(*m)[2].matched)
            found.push_back(std::regex_replace((*m)[1].matched ? (*m)[1].str() : (*m)[3].str(),
                                               std::regex(R"(\$\{(?:[^{}]|\{[^{}]*\})*\})"), "0"));
    return found;
}

// The numbers a sentence quotes, not the digits of a name (r0, v1, float32), sorted; with `halfStep`, each one's
// rounding: half a unit of its last digit.
std::vector<double> numbersOf(const std::string& text, std::vector<double>* halfStep = nullptr)
{
    std::vector<std::pair<double, double>> numbers;
    const std::regex number(R"((^|[^A-Za-z0-9_])(-?\d+)(?:\.(\d+))?(?:e([-+]?\d+))?)");
    for (std::sregex_iterator m(text.begin(), text.end(), number), end; m != end; ++m) {
        const int exponent = (*m)[4].matched ? std::stoi((*m)[4].str()) : 0;
        numbers.push_back({std::strtod(m->str().c_str() + (*m)[1].length(), nullptr),
                           0.5 * std::pow(10.0, exponent - static_cast<int>((*m)[3].length()))});
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<double> values;
    for (const auto& [value, half] : numbers) {
        values.push_back(value);
        if (halfStep)
            halfStep->push_back(half);
    }
    return values;
}

std::vector<std::string> unitsOf(const std::string& text)
{
    std::vector<std::string> units;
    const std::regex unit(R"(\b(?:N·m/rad|N·m|N/mm|kg·m²|mm/min)|\b(?:mm|rpm|Hz|kg|N)\b|°|%)");
    for (std::sregex_iterator m(text.begin(), text.end(), unit), end; m != end; ++m)
        units.push_back(m->str());
    std::sort(units.begin(), units.end());
    return units;
}

// Edge values for every code: negative, zero, equal bounds, flags of open (0) and closed (1) bounds, and a speed
// of 0 (none holds the follower); each a number every English format writes exactly (at most two digits), but the
// last row's.
const std::vector<std::vector<double>> EDGES = {
    {-30, 0, 5, 5, 1.5, 40, 0.5, 7}, {0, 0, 0, 0, 0, 0, 0, 0}, {12, 40, 1, 1, 2, 3, 4, 5},
    {12, 40, 0, 1, 180, 180, 6, 8},
    // Each value apart and of eight digits: a sentence quoting another value, or fewer or more of its digits, than
    // the other language's shows.
    {12.345678, 40.123456, 0.012345678, 1.2345678, 181.23456, 233.45678, 6.5432109, 8.7654321}};

} // namespace

// Every Japanese text a student meets, gathered from where it is made: the notices at every edge, the report's
// words, the command's reports and pictures, the page's tables and markup, the menu entries and the manual page.
TEST(GlossaryText, japanese_texts_use_the_glossary_terms_only)
{
    const Glossary g = readGlossary();
    ASSERT_GT(g.right.size(), 80u);
    ASSERT_GT(g.wrong.size(), 25u);
    std::vector<std::pair<std::string, std::string>> texts;  // where, text
    for (int k = 0; k < static_cast<int>(NoticeCode::COUNT); k++)
        for (const std::vector<double>& values : EDGES) {
            const Notice notice{static_cast<NoticeCode>(k), "--x", "", -1, values, {"甲", "乙"}};
            texts.push_back({noticeCodeName(notice.code), noticeText(notice, JAPANESE_PICTURE)});
        }
    for (int k = 0; k < static_cast<int>(ReportWord::COUNT); k++)
        texts.push_back({"report word " + std::to_string(k), reportWord(static_cast<ReportWord>(k), JAPANESE_PICTURE)});
    const std::string svg = scratch("glossary.svg");
    const char* const runs[] = {
        "cam cycloid --follower roller --roller-radius 10 --base-radius 40 --lift 20 --speed 900 --mass 1.2 "
        "--spring-rate 40 --preload 100 --cam-width 12 --stiffness 2e5 --plot ",
        "cam --segment rise,90,15,gutman-f3 --segment dwell,30 --segment poly,60,20 --segment dwell,20 --segment "
        "return,120,20,two-point,0.3,0.2,0.7,0.8 --follower flat --base-radius 30 --speed 100 --mass 1 --plot ",
        "cam parabolic --follower roller --roller-radius 8 --base-radius 40 --lift 20 --groove --speed 600 --mass 1 "
        "--cam-width 10 --plot ",
        "cam harmonic --follower oscillating-roller --roller-radius 8 --base-radius 40 --lift 15 --pivot-distance 90 "
        "--arm-length 70 --speed 300 --arm-inertia 0.01 --plot ",
        "cam parabolic --follower roller --roller-radius 30 --base-radius 20 --lift 40 --rise 40 --profile ",
        "cam scca --scca 0.2 0.3 --follower roller --pitch ", "size cycloid --follower roller --lift 20 --profile ",
        "plot parabolic gutman-f3 two-point --points 0.3 0.2 0.7 0.8 -o ", "spectrum cycloid modified-sine -o ",
    };
    for (const char* args : runs) {
        std::remove(svg.c_str());
        const Outcome outcome = runCamprofile(args + svg + " --lang ja");
        EXPECT_LE(outcome.status, 1) << args << outcome.err;
        expectValidSvg(svg);
        const std::string picture = readFile(svg);
        std::string words;
        const std::regex textNode(">([^<>]+)<"), entity("&[a-z]+;");
        for (std::sregex_iterator m(picture.begin(), picture.end(), textNode), end; m != end; ++m)
            words += std::regex_replace((*m)[1].str(), entity, "<") + "\n";
        texts.push_back({args, outcome.out + outcome.err});
        texts.push_back({std::string(args) + "picture", words});
    }
    const std::string web = std::string(SOURCE_DIR) + "/web/";
    for (const auto& [file, from] : {std::pair{"designer/texts.js", "const ja = {"}, {"page_texts.js", "ja: {"}})
        for (const std::string& text : scriptStrings(web + file, from, "\n  };\n", "\n    },\n"))
            texts.push_back({file, text});
    for (const char* page : {"designer.html", "index.html"}) {
        const std::string html = readFile(web + page);
        const size_t at = html.find("<p lang=\"ja\">");
        ASSERT_NE(at, std::string::npos) << page;
        texts.push_back({page, html.substr(at + 13, html.find("</p>", at) - at - 13)});
    }
    for (const char* entry : {"camcurves.desktop", "camcurves-designer.desktop.in"}) {
        std::istringstream lines(readFile(std::string(SOURCE_DIR) + "/packaging/" + entry));
        for (std::string line; std::getline(lines, line);)
            if (line.find("[ja]=") != std::string::npos)
                texts.push_back({entry, std::regex_replace(line.substr(line.find('=') + 1), std::regex(";"), "、")});
    }
    for (const auto& [where, text] : texts)
        for (const std::string& fault : faultsOf(g, text, true))
            ADD_FAILURE() << where << ": " << fault << " in\n" << text;
    // The manual page's roff holds Latin requests and paths: its terms only.
    for (const std::string& fault : faultsOf(g, readFile(std::string(SOURCE_DIR) + "/packaging/ja/camcurves.1"), false))
        ADD_FAILURE() << "ja/camcurves.1: " << fault;
    // The checks can fail: each kind of fault is found in a text that holds it.
    for (const char* bad : {"圧力角の限界", "ローラ従動節", "ガットマンF-3曲線", "2中間点指定曲線", "尖り", "12〜40°",
                            "設計ファイルの running", "赤: 放物線", "停留 、", "範囲 (mm)"})
        EXPECT_FALSE(faultsOf(g, bad, true).empty()) << bad;
    EXPECT_TRUE(faultsOf(g, "揺動ローラ従動節、直動ローラ従動節、平面従動節、12°〜40°", true).empty());
}

// Both sentences of every code, rendered at each edge, quote the same numbers and units, and each sentence every
// text of the notice the other quotes (the typed value, an option's name, a unit word) but English messages of
// CLI11, the system and the JSON parser; codes and names read back; the page's numbers are JavaScript's (golden
// values from node: String(Number(v.toPrecision(6))), whole numbers as String(v)).
TEST(GlossaryText, notice_sentences_quote_the_same_values_in_both_languages)
{
    const Glossary g = readGlossary();
    const std::set<std::pair<std::string, size_t>> englishOnly = {
        {"unexpected_argument", 0}, {"missing_argument", 0}, {"argument_count", 0}, {"invalid_value", 0},
        {"command_line", 0},        {"design_unreadable", 1}, {"design_not_json", 1}, {"file_not_written", 1},
        {"internal_fault", 0}};
    for (int k = 0; k < static_cast<int>(NoticeCode::COUNT); k++)
        for (const std::vector<double>& values : EDGES) {
            const Notice notice{static_cast<NoticeCode>(k), "--x", "", -1, values, {"甲", "乙"}};
            const std::string name = noticeCodeName(notice.code);
            const std::string english = noticeText(notice, ENGLISH_PICTURE);
            const std::string japanese = withoutAll(noticeText(notice, JAPANESE_PICTURE), g.right);
            EXPECT_EQ(english, englishText(notice));
            EXPECT_EQ(noticeCodeByName(name), notice.code) << name;
            // The languages round some values to different digits: where every value is apart and long, each
            // quotes the other's values within their roundings.
            std::vector<double> jHalf, eHalf;
            const std::vector<double> inJapanese = numbersOf(japanese, &jHalf), inEnglish = numbersOf(english, &eHalf);
            if (&values == &EDGES.back() && inJapanese.size() == inEnglish.size()) {
                for (size_t i = 0; i < inJapanese.size(); i++)
                    EXPECT_LE(std::fabs(inJapanese[i] - inEnglish[i]), jHalf[i] + eHalf[i] + 1e-12)
                        << name << ":\n" << english << "\n" << japanese;
            } else {
                EXPECT_EQ(inJapanese, inEnglish) << name << ":\n" << english << "\n" << japanese;
            }
            EXPECT_EQ(unitsOf(japanese), unitsOf(english)) << name << ":\n" << english << "\n" << japanese;
            // Each word the notice carries is quoted by both sentences or by neither.
            for (size_t w = 0; w < notice.words.size(); w++)
                if (!englishOnly.count({name, w})) {
                    EXPECT_EQ(english.find(notice.words[w]) != std::string::npos,
                              japanese.find(notice.words[w]) != std::string::npos)
                        << name << " word " << w << ":\n" << english << "\n" << japanese;
                }
        }
    EXPECT_FALSE(noticeCodeByName("no_such_code"));
    const std::pair<double, const char*> page[] = {
        {0.1, "0.1"}, {1e-7, "1e-7"}, {123456.7, "123457"}, {1.5e21, "1.5e+21"}, {-0.0, "0"},
        {0.000123456, "0.000123456"}, {1234567.8, "1234570"}, {100000, "100000"}, {2.5e-6, "0.0000025"},
        {-37.1234567, "-37.1235"}, {0.30000000000000004, "0.3"}};
    for (const auto& [value, text] : page)
        EXPECT_EQ(pageNumberText(value), text) << value;
}
