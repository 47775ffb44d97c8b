// The CSV and JSON exports: which boxes each shows, how a CSV field is quoted, what the value
// column holds, how JSON writes numbers and text that is not clean UTF-8, and the exact layout
// scripts and golden outputs rely on; the JSON reader: the writer's shape read back, and the
// field it names when one is amiss. What the tool prints for the fixture scheme is checked by
// the command-line tests.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/scheme.h"
#include "persistence/export_formats.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;
using nlohmann::json;

constexpr const char* kHeader = "kind,n,text,value,formula,left,top\r\n";

Scheme WithLabel(const std::string& text, double left = 0) {
  Scheme s;
  s.EditLabel(1, [&](LabelBox& b) {
    b.text = text;
    b.left = left;
    b.inUse = true;
  });
  return s;
}

TEST(CsvWriter, QuotesAFieldWhenAReaderWouldMisreadItAndOnlyThen) {
  const struct {
    const char* name;
    std::string text;
    std::string field;  // as written
  } cases[] = {
      {"plain", "Width", "Width"},
      {"inner blank", "Total sum", "Total sum"},
      {"empty", "", ""},
      {"comma", "Cost, in \xE2\x82\xAC", "\"Cost, in \xE2\x82\xAC\""},
      {"quotes doubled", "He said \"hi\"", "\"He said \"\"hi\"\"\""},
      {"lone quote", "\"", "\"\"\"\""},
      {"line feed", "one\ntwo", "\"one\ntwo\""},
      {"carriage return", "one\rtwo", "\"one\rtwo\""},
      {"leading blank", " 5", "\" 5\""},
      {"trailing blank", "5 ", "\"5 \""},
      {"only a blank", " ", "\" \""},
      {"tab is not a blank", "\tx\t", "\tx\t"},
      {"formula-like text kept", "=SUM(A1)", "=SUM(A1)"},
      {"invalid UTF-8 passed through", "a\xFF" "b", "a\xFF" "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CsvWriter().Write(WithLabel(c.text)), std::string(kHeader) + "label,1," + c.field + ",,,0,0\r\n");
  }
}

// A spreadsheet in a language whose decimal mark is a comma reads semicolons and comma decimals;
// only the number columns change their mark, texts and formulas stay as the boxes hold them.
TEST(CsvWriter, TheLocalStyleChangesSeparatorAndTheNumbersDecimalMarkOnly) {
  Scheme s;
  s.EditInput(1, [](InputBox& b) {
    b.text = "2.5";
    b.left = 1800.5;
    b.top = 1920;
    b.inUse = true;
  });
  s.EditLabel(1, [](LabelBox& b) {
    b.text = "Rate; 1.5 a day";
    b.inUse = true;
  });
  const std::string local = CsvWriter(CsvStyle::ForDecimalMark(',')).Write(s);
  EXPECT_EQ(local,
            "kind;n;text;value;formula;left;top\r\n"
            "label;1;\"Rate; 1.5 a day\";;;0;0\r\n"
            "input;1;2.5;2,5;;1800,5;1920\r\n");
  EXPECT_EQ(CsvWriter(CsvStyle::ForDecimalMark('.')).Write(s), CsvWriter().Write(s));
  // Tab-separated, as the clipboard carries it: a field with a tab is quoted.
  EXPECT_EQ(CsvWriter(CsvStyle{'\t', '.'}).Write(WithLabel("a\tb")),
            "kind\tn\ttext\tvalue\tformula\tleft\ttop\r\nlabel\t1\t\"a\tb\"\t\t\t0\t0\r\n");
}

TEST(SchemeTableHtml, NumbersCarryTheirExactValueInEnglishFormatAndTextsAreEscaped) {
  Scheme s = WithLabel("<b>&\"x\"");
  s.EditAnswer(2, [](AnswerBox& b) {
    b.text = "106.6667";
    b.inUse = true;
  });
  const std::string html = SchemeTableHtml(s);
  EXPECT_EQ(html.rfind("<table>\n<tr><th>kind</th><th>n</th><th>text</th>", 0), 0u) << html;
  EXPECT_NE(html.find("<td>&lt;b&gt;&amp;&quot;x&quot;</td>"), std::string::npos) << html;
  EXPECT_NE(html.find("<td sdval=\"106.6667\" sdnum=\"1033;0;General\">106.6667</td>"), std::string::npos) << html;
  EXPECT_NE(html.find("<td sdval=\"2\" sdnum=\"1033;0;General\">2</td>"), std::string::npos);  // its number
  EXPECT_EQ(html.find("<script"), std::string::npos);
}

// The value column of the first record after the header, for records whose fields hold no
// comma.
std::string ValueField(const std::string& csv) {
  size_t at = std::string_view(kHeader).size();
  for (int field = 0; field < 3; ++field) at = csv.find(',', at) + 1;
  return csv.substr(at, csv.find(',', at) - at);
}

TEST(CsvWriter, ValueColumnIsTheNumberTheBoxHoldsInPlainDecimals) {
  const struct {
    bool input;
    std::string text;
    std::string value;
  } cases[] = {
      {true, " 5", "5"},
      {true, "-.25", "-0.25"},
      {true, "2x", "2"},     // the number the text begins with, as formulas read it
      {true, "x", "0"},
      {true, "", ""},
      {true, "   ", ""},
      {false, " 1.5", "1.5"},
      {false, "-1", "-1"},
      {false, "*ERR-DIV", ""},  // an error text has no number
      {false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.input ? "input '" : "answer '") + c.text + "'");
    Scheme s;
    if (c.input) {
      s.EditInput(1, [&](InputBox& b) {
        b.text = c.text;
        b.inUse = true;
      });
    } else {
      s.EditAnswer(1, [&](AnswerBox& b) {
        b.text = c.text;
        b.inUse = true;
      });
    }
    const std::string out = CsvWriter().Write(s);
    EXPECT_EQ(ValueField(out), c.value) << out;
  }
}

// Label 1 and input 1 hold text but are not in use, answer 1 was discarded: none is on the
// canvas. Label 3, input 2 and answer 2 are.
Scheme MixedScheme() {
  Scheme s;
  s.EditLabel(1, [](LabelBox& b) { b.text = "hidden"; });
  s.EditLabel(3, [](LabelBox& b) {
    b.text = "Rate";
    b.left = 10.5;
    b.top = -15;
    b.inUse = true;
  });
  s.EditInput(1, [](InputBox& b) { b.text = "7"; });
  s.EditInput(2, [](InputBox& b) {
    b.text = "4";
    b.left = 1850;
    b.top = 2500;
    b.inUse = true;
  });
  s.EditAnswer(1, [](AnswerBox& b) {
    b.text = "9";
    b.inUse = true;
    b.discarded = true;
  });
  s.SetFormula(1, "(I1)");
  s.EditAnswer(2, [](AnswerBox& b) {
    b.text = "8";
    b.inUse = true;
  });
  s.SetFormula(2, "(I2 * 2)");
  return s;
}

TEST(SchemeWriters, ShowTheBoxesTheCanvasShows) {
  const Scheme s = MixedScheme();
  EXPECT_EQ(CsvWriter().Write(s), std::string(kHeader) +
                                      "label,3,Rate,,,10.5,-15\r\n"
                                      "input,2,4,4,,1850,2500\r\n"
                                      "answer,2,8,8,(I2 * 2),0,0\r\n");

  // JSON keeps every box, each with its flag.
  const json j = json::parse(JsonWriter().Write(s));
  EXPECT_EQ(j["labels"][0]["shown"], false);
  EXPECT_EQ(j["labels"][0]["text"], "hidden");
  EXPECT_EQ(j["labels"][2]["shown"], true);
  EXPECT_EQ(j["inputs"][0]["shown"], false);
  EXPECT_EQ(j["inputs"][0]["text"], "7");
  EXPECT_EQ(j["inputs"][1]["shown"], true);
  EXPECT_EQ(j["answers"][0]["shown"], false);
  EXPECT_EQ(j["answers"][0]["formula"], "(I1)");
  EXPECT_EQ(j["answers"][1]["shown"], true);
}

TEST(JsonWriter, WholePlacesAreIntegersOthersDecimals) {
  const struct {
    double left;
    std::string text;  // as written
  } cases[] = {
      {1850, "1850"},
      {-15, "-15"},
      {-0.0, "0"},
      {10.5, "10.5"},
      {0.1, "0.1"},
      {-2.25, "-2.25"},
      {8.9e15, "8900000000000000"},
      {9e15, "9e+15"},  // from here on a decimal, far past any place on a canvas
      {1e300, "1e+300"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const json j = json::parse(JsonWriter().Write(WithLabel("x", c.left)));
    const json& left = j["labels"][0]["left"];
    EXPECT_EQ(left.dump(), c.text);  // a decimal read back keeps its point: 1850.0 would fail
  }
}

TEST(JsonWriter, OddTextStaysValidJson) {
  const struct {
    const char* name;
    std::string text;
    std::string read;  // what a JSON reader gets back
  } cases[] = {
      {"Western European", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},
      {"escapes", "\"q\" \\ one\ntwo\t\x01", "\"q\" \\ one\ntwo\t\x01"},
      {"invalid byte", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},  // U+FFFD in its place
      {"cut sequence", "\xE2\x82", "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = JsonWriter().Write(WithLabel(c.text));
    EXPECT_EQ(json::parse(out)["labels"][0]["text"], c.read);
    EXPECT_EQ(out.find_first_of(std::string("\x01\xFF", 2)), std::string::npos) << "raw control or invalid byte";
  }
}

TEST(JsonWriter, LayoutIsTwoBlankIndentSortedKeysAndAFinalLineBreak) {
  const std::string out = JsonWriter().Write(PlanScheme());
  EXPECT_TRUE(out.starts_with("{\n"
                              "  \"answers\": [\n"
                              "    {\n"
                              "      \"formula\": \"(I1 * I2)\",\n"
                              "      \"left\": 3250,\n"
                              "      \"n\": 1,\n"
                              "      \"shown\": true,\n"
                              "      \"text\": \"12.5\",\n"
                              "      \"top\": 3700\n"
                              "    },\n"))
      << out.substr(0, 200);
  EXPECT_TRUE(out.ends_with("    \"top\": 1500\n  }\n}\n")) << out.substr(out.size() - 100);
  EXPECT_NE(out.find("\n  \"heading\": {\n    \"shown\": true,\n    \"text\": \"Plan\"\n  },\n"), std::string::npos);
}

TEST(JsonWriter, ListKeepsNamePathModifiedInThatOrder) {
  EXPECT_EQ(JsonWriter().WriteList({}), "[]\n");
  EXPECT_EQ(JsonWriter().WriteList({{"Plan", "/d/Plan.Tbx", "2023-11-14T22:13:20Z"}, {"Caf\xC3\xA9", "/d/Caf\xC3\xA9.tbx", ""}}),
            "[\n"
            "  {\n"
            "    \"name\": \"Plan\",\n"
            "    \"path\": \"/d/Plan.Tbx\",\n"
            "    \"modified\": \"2023-11-14T22:13:20Z\"\n"
            "  },\n"
            "  {\n"
            "    \"name\": \"Caf\xC3\xA9\",\n"
            "    \"path\": \"/d/Caf\xC3\xA9.tbx\",\n"
            "    \"modified\": \"\"\n"
            "  }\n"
            "]\n");
}

// Every field the JSON shape has, read back: boxes shown and not, odd places, the labels'
// styles (the back colour following "graphical"), grouping boxes, pie and counters.
TEST(JsonReader, ReadsTheWritersShapeBackToTheSameScheme) {
  // (A discarded answer is read as one not in use: the shape has its "shown" flag only.)
  for (Scheme s : {PlanScheme(), Scheme()}) {
    s.EditInput(7, [](InputBox& b) {
      b.text = "7";  // not shown
      b.left = -0.25;
    });
    s.EditLabel(3, [](LabelBox& b) {
      b.align = Align::Center;
      b.height = 12.5;
      b.text = "Caf\xC3\xA9, \"q\"\n";
    });
    s.EditGroup(3, [](GroupBox& g) { g = GroupBox{-5, 7.5, 100, 200, true}; });
    s.nextGroupBox = 4;
    s.nextLabel = -2;
    // JSON keeps no colours: a label's back colour is read as its "graphical" flag says.
    for (int n = 1; n <= Scheme::kLabels; ++n) {
      s.EditLabel(n, [](LabelBox& b) { b.back = b.graphical ? tabulix::colours::kGraphicalLabel : tabulix::colours::kWhite; });
    }
    const std::string text = JsonWriter().Write(s);
    auto read = JsonReader().Read(text, "s.json");
    ASSERT_TRUE(read) << read.reason;
    EXPECT_TRUE(*read == s);
    EXPECT_EQ(JsonWriter().Write(*read), text);
  }
}

TEST(JsonReader, RefusesTheFirstFieldAmissNamingItAsAPointer) {
  const json plan = json::parse(JsonWriter().Write(PlanScheme()));
  const struct {
    const char* name;
    std::function<void(json&)> edit;
    std::string reason;  // after "p.json: "
  } cases[] = {
      {"not an object", [](json& j) { j = json::array(); }, "/: expected an object"},
      {"missing list", [](json& j) { j.erase("labels"); }, "/labels: missing"},
      {"short list", [](json& j) { j["inputs"].erase(59); }, "/inputs: expected an array of 60"},
      {"box not an object", [](json& j) { j["answers"][1] = 5; }, "/answers/1: expected an object"},
      {"boxes out of order", [](json& j) { j["inputs"][2]["n"] = 2; }, "/inputs/2/n: expected 3"},
      {"missing field", [](json& j) { j["inputs"][0].erase("top"); }, "/inputs/0/top: missing"},
      {"text of a number", [](json& j) { j["answers"][0]["formula"] = 1; }, "/answers/0/formula: expected a text"},
      {"number of a text", [](json& j) { j["labels"][2]["left"] = "10"; }, "/labels/2/left: expected a number"},
      {"flag", [](json& j) { j["labels"][4]["bold"] = "yes"; }, "/labels/4/bold: expected true or false"},
      {"alignment", [](json& j) { j["labels"][0]["align"] = "justified"; },
       "/labels/0/align: expected \"left\", \"center\" or \"right\""},
      {"heading", [](json& j) { j["heading"] = "Plan"; }, "/heading: expected an object"},
      {"grouping box", [](json& j) { j["groupBoxes"][4].erase("shown"); }, "/groupBoxes/4/shown: missing"},
      {"section", [](json& j) { j["pie"]["sections"][8] = 0; }, "/pie/sections/8: expected a text"},
      {"legend", [](json& j) { j["pie"]["legend"][0].erase("value"); }, "/pie/legend/0/value: missing"},
      {"counter not whole", [](json& j) { j["counters"]["NextInput"] = 1.5; }, "/counters/NextInput: expected a whole number"},
      {"counter beyond 32 bits", [](json& j) { j["counters"]["NextLabel"] = 2147483648LL; },
       "/counters/NextLabel: expected a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json j = plan;
    c.edit(j);
    const auto read = JsonReader().Read(j.dump(), "p.json");
    EXPECT_FALSE(read);
    EXPECT_EQ(read.reason, "p.json: " + c.reason);
  }
  const auto syntax = JsonReader().Read("{\"inputs\": [", "p.json");
  EXPECT_TRUE(syntax.reason.starts_with("p.json: bad JSON: ")) << syntax.reason;
  EXPECT_EQ(syntax.reason.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace tabulix::persistence
