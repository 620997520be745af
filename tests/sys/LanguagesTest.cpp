// The languages the system asks for, read as gettext reads them.
#include "sys/Locale.h"

#include "support/EnvironmentVariable.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

#ifndef _WIN32
// The first of LC_ALL, LC_MESSAGES and LANG that is not empty gives the locale, cut at its
// encoding, and the entries of LANGUAGE go before it. So "en_GB:fr" with LANG "ru_RU.UTF-8" gives
// en_GB, fr, ru_RU, and the empty entries of ":en::" drop out.
TEST(PreferredLanguages, FollowGettextsOrderAndTheCLocaleAsksForTheProgramsOwn) {
    const struct {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        QStringList wanted;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "ru_RU.UTF-8", {"ru_RU"}},
        {"en_GB:fr", nullptr, nullptr, "ru_RU.UTF-8", {"en_GB", "fr", "ru_RU"}},
        {":en::", nullptr, nullptr, "ru_RU.UTF-8", {"en", "ru_RU"}},
        {nullptr, "de_DE.UTF-8@euro", "en_US.UTF-8", "ru_RU.UTF-8", {"de_DE"}},
        {nullptr, nullptr, "en_US.UTF-8", "ru_RU.UTF-8", {"en_US"}},
        {nullptr, "", "en_US.UTF-8", "ru_RU.UTF-8", {"en_US"}},
        // LANGUAGE is not read under the C locale, whatever its encoding.
        {"en", nullptr, nullptr, "C.UTF-8", {}},
        {"en", nullptr, nullptr, "C", {}},
        {"en", nullptr, nullptr, "POSIX", {}},
        {"en", nullptr, nullptr, nullptr, {}},
        {"en", "C", "ru_RU.UTF-8", "ru_RU.UTF-8", {}},
    };
    for (const auto& c : cases) {
        // Every case states all four variables, a null meaning unset, so that the settings of the
        // machine running the test have no say in the result.
        const EnvironmentVariable language("LANGUAGE", c.language);
        const EnvironmentVariable all("LC_ALL", c.all);
        const EnvironmentVariable messages("LC_MESSAGES", c.messages);
        const EnvironmentVariable lang("LANG", c.lang);
        // A null C string must not be streamed, so the message writes "(unset)" for it, which also
        // tells it from an empty value.
        EXPECT_EQ(PreferredLanguages(), c.wanted)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " LC_ALL=" << (c.all ? c.all : "(unset)")
            << " LC_MESSAGES=" << (c.messages ? c.messages : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}
#endif

}  // namespace
