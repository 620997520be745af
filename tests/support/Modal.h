#pragma once
// Answers the modal window that the code under test is about to open: the
// callback runs on the first window that shows application-modal after this
// call, while its nested loop runs, and should close it.
#include <QWidget>
#include <functional>

void AnswerNextModal(std::function<void(QWidget*)> answer);

// The modal window now on screen, or nullptr.
QWidget* ActiveModal();
