#pragma once
// The printed customer bill "BIll" and its data environment, as data.

#include "report/bandedreport.h"
#include "report/dataenvironment.h"

namespace report {

// The bill's layout: its sections and controls, places in twips.
const Layout& billLayout();
// DataEnvironment1: Connection1 to the shop's database and the table command Command1 on Bill.
DataEnvironment billDataEnvironment();

}  // namespace report
