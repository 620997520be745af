#pragma once
#include <QString>

// The author window's caption: our team's credit line.
QString AuthorCredit();

// A few paragraphs about us, lines separated by CR LF.
QString AuthorBiography();
