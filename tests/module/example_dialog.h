/*
 * Test fixture that gives each test an input dialog already editing the large denitrification
 * example. SetUp copies the template tree into a per-test temporary directory, builds a session on
 * that copy and a dialog on the session, then runs InitData, ReadData on the example and
 * EditPrepare in that order; TearDown ends the edit.
 */
#pragma once
// The input dialog in an edit of the large example, over a copy of the shipped templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/temp_dir.h"
#include "module/a131_dlg.h"
#include "session/a131_session.h"

namespace tolvar::test {

class ExampleDialog : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<TA131Session> session;
    std::unique_ptr<TA131Dlg> dlg;

    void SetUp() override
    {
        std::filesystem::copy(TOLVAR_TEMPLATES, dir.File("templates"),
                              std::filesystem::copy_options::recursive);
        session = std::make_unique<TA131Session>(dir.File("templates/"));
        dlg = std::make_unique<TA131Dlg>(*session);
        ASSERT_TRUE(dlg->Execute("InitData", std::string()));
        ASSERT_TRUE(dlg->Execute(
            "ReadData", std::string(TOLVAR_EXAMPLES) + "/Beispiel_20000_Denitrifikation.gde"));
        ASSERT_TRUE(dlg->EditPrepare({}, 1, 1));
    }

    // The dialog is created before SetUp's first ASSERT, so this dereference holds even when a
    // SetUp step failed.
    void TearDown() override { dlg->EditFinish(false); }
};

}  // namespace tolvar::test
