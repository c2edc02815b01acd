/*
 * Writes through the three trace forms and looks for the results in trace.log, then checks the
 * length limit of the printf form.
 */
#include "engine/Trace.h"

#include "engine/SavePath.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

TEST(Trace, WritesEveryFormToTheLogInTheSaveFolder)
{
    Trace("printf %d %s", 7, "seven");
    Trace(std::string("already formatted"));
    TraceFormat("braces {} and {}", 1, "two");
    const std::string log = ReadWholeFile(SavePath("trace.log"));
    EXPECT_EQ(SavePath("trace.log"), TestEnv().saveFolder + "trace.log");
    // The newline is part of the search, showing that each call ends its own line.
    EXPECT_NE(log.find("printf 7 seven\n"), std::string::npos);
    EXPECT_NE(log.find("already formatted\n"), std::string::npos);
    EXPECT_NE(log.find("braces 1 and two\n"), std::string::npos);
}

TEST(Trace, PrintfFormIsCutAt1023Characters)
{
    const std::string longText(2000, 'x');
    Trace("%s", longText.c_str());
    const std::string log = ReadWholeFile(SavePath("trace.log"));
    std::string kept(1023, 'x');
    kept += '\n';
    // A run of 1023 characters must be followed directly by the newline, and no run of 1024 may
    // appear.
    EXPECT_NE(log.find(kept), std::string::npos);
    EXPECT_EQ(log.find(std::string(1024, 'x')), std::string::npos);
}
