// The input echo: the front matter of the report and one chapter per group of input
// data, in input units, with the cross-checks that no single chapter can make. Several
// chapters also prepare data that later steps read, so the echo is part of every run.
#pragma once

#include <string_view>

namespace tarno {

// Writes the whole echo on the report and its progress lines on the run-time message
// file. A failing cross-check ends it with input error 17 to 22; errors raised inside a
// chapter leave the remaining chapters and the cross-checks to run.
void Write_Input_Echo();

// The banner and the chapter "Files Used for Analysis".
void Write_Report_Header();

// The text without trailing blanks, as up to four lines of at most 80 characters.
void Write_Wrapped_Text(std::string_view text);

// A date and a time of day as the clock gives them (month 1..12).
struct AnalysisDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

AnalysisDateTime Local_Date_Time();

// The chapter "Date and Time of Analysis", from the local clock or for the given time.
void Write_Analysis_Date_Time();
void Write_Analysis_Date_Time(const AnalysisDateTime& when);

// The chapter "Problem Title": the five title lines in full.
void Echo_Problem_Title();

// A file path split as the report prints it: no drive on this platform; the directory up
// to and including the last "/"; the name; the extension from the last "." of the name,
// at most five characters with its dot.
struct SplitPath {
  std::string_view drive;
  std::string_view directory;
  std::string_view name;
  std::string_view extension;
};

SplitPath Split_File_Path(std::string_view path);

}  // namespace tarno
