#pragma once
#include <QString>

// The author window's caption, which names our team.
QString AuthorWindowCaption();

// A few paragraphs about us, lines separated by CR LF.
QString AuthorBiography();
