/*
 * Puts entries of chosen kinds into a folder, lists what a folder holds, and takes the right to
 * write from folders and files. That last part exists twice: access lists on Windows, permission
 * bits elsewhere. In both, the guard's constructor changes the folder and records in `held`
 * whether that took, and its destructor gives access back, so the guard must go before anything
 * that empties the folder.
 */
#include "Entries.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#ifdef _WIN32
#include <aclapi.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

void MakeEntry(const QString& folder, const QString& name, MadeEntry kind, const QByteArray& contents) {
    const QString path = folder + u'/' + name;
    switch (kind) {
    case MadeEntry::File: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        break;
    }
    case MadeEntry::Directory:
        ASSERT_TRUE(QDir(folder).mkdir(name));
        break;
#ifndef _WIN32
    case MadeEntry::SymbolicLink:
        // The target is an entry of its own, so `EntryNames` then lists both "target" and `name`.
        MakeEntry(folder, QStringLiteral("target"), MadeEntry::File, contents);
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/target"), path));
        break;
    case MadeEntry::DanglingLink:
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/target"), path));
        break;
    case MadeEntry::LinkToFolder:
        ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("target")));
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/target"), path));
        break;
    case MadeEntry::Pipe:
        // Only makes the pipe; opening one here could wait for a process at its other end.
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
#endif
    }
}

// Hidden brings in dot names such as ".kvadrola-12-0.tmp"; System brings in pipes and dangling
// links, which QDir otherwise leaves out.
QStringList EntryNames(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

#ifdef _WIN32
namespace {

// Whether this process can still create a file in the folder.
bool TakesNewFiles(const QString& folder) {
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::NewOnly))
        return false;
    probe.remove();
    return true;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : folder(path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return;
    // Room for the structure and the SID it points to, which lies in this same buffer.
    alignas(TOKEN_USER) char user[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_USER)];
    DWORD size = 0;
    const bool known = GetTokenInformation(token, TokenUser, user, sizeof user, &size);
    CloseHandle(token);
    PACL old = nullptr;
    // `old` points into the descriptor `oldAccess`, so it is not freed by itself, and the
    // descriptor stays until the destructor has restored the list.
    if (!known || GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &old,
                                        nullptr, &oldAccess) != ERROR_SUCCESS)
        return;
    EXPLICIT_ACCESSW deny{};
    deny.grfAccessPermissions = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD;
    deny.grfAccessMode = DENY_ACCESS;
    // The denial stops at the folder, so the files in it keep their own access.
    deny.grfInheritance = NO_INHERITANCE;
    deny.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    deny.Trustee.ptstrName = static_cast<LPWSTR>(reinterpret_cast<TOKEN_USER*>(user)->User.Sid);
    PACL denying = nullptr;
    if (SetEntriesInAclW(1, &deny, old, &denying) != ERROR_SUCCESS)
        return;
    const DWORD set = SetNamedSecurityInfoW(const_cast<LPWSTR>(name.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                            nullptr, nullptr, denying, nullptr);
    LocalFree(denying);
    // The call may succeed and yet not bind this process, hence the probe.
    held = set == ERROR_SUCCESS && !TakesNewFiles(folder);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // Null means the old list was never read, and so nothing was changed.
    if (!oldAccess)
        return;
    BOOL present = FALSE, defaulted = FALSE;
    PACL old = nullptr;
    if (GetSecurityDescriptorDacl(oldAccess, &present, &old, &defaulted)) {
        const std::wstring name = QDir::toNativeSeparators(folder).toStdWString();
        SetNamedSecurityInfoW(const_cast<LPWSTR>(name.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, old, nullptr);
    }
    LocalFree(oldAccess);
}

bool MakeReadOnlyFile(const QString& path) {
    QFile file(path);
    // ReadWrite does not truncate, so the contents survive even where the file still opens.
    return file.setPermissions(QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther) &&
           !file.open(QIODevice::ReadWrite);
}
#else
ReadOnlyFolder::ReadOnlyFolder(const QString& path) : folder(path) {
    held = chmod(QFile::encodeName(path).constData(), 0555) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // Sets 0700 whatever the bits were before.
    chmod(QFile::encodeName(folder).constData(), 0700);
}

bool MakeReadOnlyFile(const QString& path) {
    return chmod(QFile::encodeName(path).constData(), 0444) == 0;
}
#endif
