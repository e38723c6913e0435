// A result template or side-bar page of 2 GB is refused by its size before it is read.
#include <string>

#include "common/bytes_read.h"
#include "common/file_bytes.h"
#include "data/test_plants.h"
#include "platform/file_io.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;

namespace {

class HugePages : public MainFormFixture {};

}  // namespace

// The calculation opens all the same; the refusal names the page and the limit, and the open
// reads a few kilobytes, not the page.
TEST_F(HugePages, AreRefusedBySizeUnread)
{
    if (!test::BytesRead()) GTEST_SKIP() << "the system does not count the bytes read";
    const std::string file = MakeCalc("plant.gde", plants::DesignPlant());
    for (const char* page : {"Ergebnis.htm", "Menu.html"}) {
        SCOPED_TRACE(page);
        const std::string path = dir.File(std::string("templates/") + page);
        const std::string before = test::ReadFileBytes(path).value_or("");
        test::MakeSparse(path, test::TwoGigabytes);
        errors.clear();
        const auto read = test::BytesRead();
        Start({QString::fromStdString(file)});
        EXPECT_LT(*test::BytesRead() - *read, test::ReadBudget) << "bytes read";
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Die Datei '" + path + "' wird nicht gelesen: sie ist größer als 8 MB"),
                  std::string::npos)
            << errors[0];
        EXPECT_EQ(form->FileId(), file);
        form.reset();
        ASSERT_TRUE(WriteFileAtomically(path, before));
    }
}
