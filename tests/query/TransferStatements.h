#pragma once
// The five statements of the transfer as the form holds them, line for line, and tables
// in which they run.

#include <string>
#include <vector>

class TempDatabase;

std::vector<std::string> SourceWalkLines();     // o_movmes
std::vector<std::string> CountLines();          // IBQuery1
std::vector<std::string> GeneralLookupLines();  // d_geral
std::vector<std::string> EntryLookupLines();    // d_movmes
std::string InsertLine1();                      // d_apoio, written by every run
std::string InsertLine2();

// movimento_mes with the columns the run reads, and movimento_geral with the join's two
// columns and two more, one of them also a column of movimento_mes.
void CreateTransferTables(TempDatabase& database);
