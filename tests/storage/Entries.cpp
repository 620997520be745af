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

void MakeEntry(const QString& folder, const QString& name, TMadeEntry kind, const QByteArray& contents) {
    const QString path = folder + u'/' + name;
    switch (kind) {
    case TMadeEntry::File: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        break;
    }
    case TMadeEntry::Directory:
        ASSERT_TRUE(QDir(folder).mkdir(name));
        break;
#ifndef _WIN32
    case TMadeEntry::SymbolicLink:
        MakeEntry(folder, QStringLiteral("target"), TMadeEntry::File, contents);
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/target"), path));
        break;
    case TMadeEntry::DanglingLink:
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/target"), path));
        break;
    case TMadeEntry::LinkToFolder:
        ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("target")));
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/target"), path));
        break;
    case TMadeEntry::Pipe:
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
#endif
    }
}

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

TReadOnlyFolder::TReadOnlyFolder(const QString& folder) : Folder(folder) {
    const std::wstring name = QDir::toNativeSeparators(folder).toStdWString();
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return;
    alignas(TOKEN_USER) char user[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_USER)];
    DWORD size = 0;
    const bool known = GetTokenInformation(token, TokenUser, user, sizeof user, &size);
    CloseHandle(token);
    PACL old = nullptr;
    if (!known || GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &old,
                                        nullptr, &OldAccess) != ERROR_SUCCESS)
        return;
    EXPLICIT_ACCESSW deny{};
    deny.grfAccessPermissions = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD;
    deny.grfAccessMode = DENY_ACCESS;
    deny.grfInheritance = NO_INHERITANCE;
    deny.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    deny.Trustee.ptstrName = static_cast<LPWSTR>(reinterpret_cast<TOKEN_USER*>(user)->User.Sid);
    PACL denying = nullptr;
    if (SetEntriesInAclW(1, &deny, old, &denying) != ERROR_SUCCESS)
        return;
    const DWORD set = SetNamedSecurityInfoW(const_cast<LPWSTR>(name.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                            nullptr, nullptr, denying, nullptr);
    LocalFree(denying);
    Held = set == ERROR_SUCCESS && !TakesNewFiles(folder);
}

TReadOnlyFolder::~TReadOnlyFolder() {
    if (!OldAccess)
        return;
    BOOL present = FALSE, defaulted = FALSE;
    PACL old = nullptr;
    if (GetSecurityDescriptorDacl(OldAccess, &present, &old, &defaulted)) {
        const std::wstring name = QDir::toNativeSeparators(Folder).toStdWString();
        SetNamedSecurityInfoW(const_cast<LPWSTR>(name.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, old, nullptr);
    }
    LocalFree(OldAccess);
}

bool MakeReadOnlyFile(const QString& path) {
    QFile file(path);
    return file.setPermissions(QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther) &&
           !file.open(QIODevice::ReadWrite);
}
#else
TReadOnlyFolder::TReadOnlyFolder(const QString& folder) : Folder(folder) {
    Held = chmod(QFile::encodeName(folder).constData(), 0555) == 0;
}

TReadOnlyFolder::~TReadOnlyFolder() {
    chmod(QFile::encodeName(Folder).constData(), 0700);
}

bool MakeReadOnlyFile(const QString& path) {
    return chmod(QFile::encodeName(path).constData(), 0444) == 0;
}
#endif
