/*
 * Tests TFieldMap, built over the fields of several TDataSet tables. Find matches a name while
 * ignoring case and returns the first field that has it, in table and field order, or nullptr.
 * Rename changes the name of the first matching entry inside the map only. A later Build drops all
 * renames and all tables not passed again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_set.h"
#include "platform/field_map.h"

using namespace tolvar;

namespace {

constexpr TFieldDef kFirst[] = {{"QD"}, {"T"}, {"Name", TFieldType::String, 10}};
constexpr TFieldDef kSecond[] = {{"qd"}, {"Extra"}};

struct Tables {
    TDataSet first{"a", kFirst};
    TDataSet second{"b", kSecond};
    TFieldMap map;
    // The null entry between the tables adds no names, as the five names in Names() show.
    Tables() { map.Build({&first, nullptr, &second}); }
};

}  // namespace

TEST(FieldMap, NamesResolveToTheFirstFieldOfThatNameIgnoringCase)
{
    Tables t;
    struct Case { const char* name; const TField* field; };
    const Case cases[] = {
        {"QD", &t.first.Fields(0)},   {"qD", &t.first.Fields(0)},
        {"name", &t.first.Fields(2)}, {"EXTRA", &t.second.Fields(1)},
        {"Q", nullptr},               {"QDx", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(t.map.Find(c.name), c.field) << c.name;
    // Names keeps the order and spelling of the definitions, even when two names differ only in
    // case.
    EXPECT_EQ(t.map.Names(), (std::vector<std::string>{"QD", "T", "Name", "qd", "Extra"}));
}

TEST(FieldMap, ARenamedFieldAnswersOnlyToItsNewName)
{
    Tables t;
    // The lookup succeeds here, so the later nullptr for "T" comes from the rename alone.
    ASSERT_NE(t.map.Find("T"), nullptr);  // the lookup is made before the renaming
    EXPECT_TRUE(t.map.Rename("t", "Temperatur"));
    EXPECT_TRUE(t.map.Rename("qd", "Zulauf"));
    EXPECT_FALSE(t.map.Rename("fehlt", "x"));
    EXPECT_EQ(t.map.Find("temperatur"), &t.first.Fields(1));
    EXPECT_EQ(t.map.Find("T"), nullptr);
    EXPECT_EQ(t.map.Find("Zulauf"), &t.first.Fields(0));
    // The second field of the old name now comes first.
    EXPECT_EQ(t.map.Find("QD"), &t.second.Fields(0));
    // A new name that an earlier entry has yields to it.
    EXPECT_TRUE(t.map.Rename("extra", "name"));
    // "NAME" still finds the earlier Name field, not the renamed Extra.
    EXPECT_EQ(t.map.Find("NAME"), &t.first.Fields(2));

    // Rebuilding from the first table alone brings back its own names and drops the second table.
    t.map.Build({&t.first});
    EXPECT_EQ(t.map.Find("T"), &t.first.Fields(1));
    EXPECT_EQ(t.map.Find("Extra"), nullptr);
}

TEST(FieldMap, EveryFieldOfALargeTableIsFound)
{
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back("F" + std::to_string(i));
    std::vector<TFieldDef> defs;
    for (const std::string& name : names) defs.push_back({name});
    TDataSet table("big", defs);
    TFieldMap map;
    // A map that was never built finds nothing.
    EXPECT_EQ(map.Find("F0"), nullptr);
    map.Build({&table});
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(map.Find(names[i]), &table.Fields(i));
    EXPECT_EQ(map.Find("F300"), nullptr);
}
