/*
 * Builds the services' settings from the installed configuration, with one section per service,
 * and parses the two compact text formats used there: the contact list and the ad outcome name.
 * Missing keys fall back to the default passed to each ConfigFile getter, mostly empty strings and
 * false. Unrecognised outcome names are warned about and leave the struct's default. read fills
 * every part of the struct in one pass.
 */
#include "linux/ServiceSettings.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"

namespace ServiceSettingsNamespace
{
	char const * const cms_googleSection = "ClientProject/GoogleAuthImplementation";
	char const * const cms_facebookSection = "Client/FacebookImplementation";
	char const * const cms_nativeXSection = "Client/NativeXImplementation";
	char const * const cms_trialpaySection = "Client/TrialpayImplementation";
	char const * const cms_contactsSection = "Client/ContactsImplementation";

	// Passes an empty default, so a missing key reads the same as an empty value.
	std::string getString(char const * const section, char const * const key)
	{
		return ConfigFile::getKeyString(section, key, "");
	}
}

using namespace ServiceSettingsNamespace;

ServiceSettings ServiceSettings::read()
{
	ServiceSettings settings;

	settings.google.clientId = getString(cms_googleSection, "clientId");
	settings.google.redirectUri = getString(cms_googleSection, "redirectUri");
	settings.google.testMode = ConfigFile::getKeyBool(cms_googleSection, "testMode", false);
	std::string const outcome = ConfigFile::getKeyString(cms_googleSection, "testOutcome", "success");
	// The comparisons are exact: "Failure" is warned about and sign-ins succeed, because only the
	// exact "failure" turns testSucceeds off.
	WARNING(outcome != "success" && outcome != "failure", ("ServiceSettings: [%s] testOutcome '%s' is neither success nor failure; sign-ins succeed", cms_googleSection, outcome.c_str()));
	settings.google.testSucceeds = outcome != "failure";
	settings.google.testAccessToken = getString(cms_googleSection, "testAccessToken");
	// Passes the struct's own default text, so a missing key keeps "The sign-in was refused.".
	settings.google.testError = ConfigFile::getKeyString(cms_googleSection, "testError", settings.google.testError.c_str());

	settings.facebook.appId = getString(cms_facebookSection, "appId");
	settings.facebook.testMode = ConfigFile::getKeyBool(cms_facebookSection, "testMode", false);
	settings.facebook.testUserId = getString(cms_facebookSection, "testUserId");
	settings.facebook.testUserName = getString(cms_facebookSection, "testUserName");
	settings.facebook.testEmail = getString(cms_facebookSection, "testEmail");
	settings.facebook.testAccessToken = getString(cms_facebookSection, "testAccessToken");

	// The ad network starts only when the key is there, even with an empty value.
	char const * const nativeXAppId = ConfigFile::getKeyString(cms_nativeXSection, "appId", nullptr);
	// Tells an absent key from an empty one: a key written with no value gives hasAppId true and
	// an empty appId.
	settings.nativeX.hasAppId = nativeXAppId != nullptr;
	settings.nativeX.appId = nativeXAppId ? nativeXAppId : "";
	settings.nativeX.testMode = ConfigFile::getKeyBool(cms_nativeXSection, "testMode", false);
	settings.nativeX.testInitializes = ConfigFile::getKeyBool(cms_nativeXSection, "testInitializes", true);
	std::string const adOutcome = ConfigFile::getKeyString(cms_nativeXSection, "testAdOutcome", "shown");
	// On an unknown name parseAdOutcome leaves testAdOutcome untouched, so it stays AO_shown.
	WARNING(!parseAdOutcome(adOutcome, settings.nativeX.testAdOutcome), ("ServiceSettings: [%s] testAdOutcome '%s' is not an outcome; ads are shown", cms_nativeXSection, adOutcome.c_str()));

	settings.trialpay.appId = getString(cms_trialpaySection, "appId");
	settings.trialpay.testMode = ConfigFile::getKeyBool(cms_trialpaySection, "testMode", false);

	settings.contacts = parseContacts(getString(cms_contactsSection, "testContacts"));
	return settings;
}

std::vector<ServiceSettings::Person> ServiceSettings::parseContacts(std::string const & text)
{
	std::vector<Person> people;
	// An empty setting means no contacts and no warning.
	if (text.empty())
		return people;
	std::vector<std::string> entries;
	StringUtilities::split(text, "|", entries);
	for (std::string const & entry : entries)
	{
		std::vector<std::string> fields;
		StringUtilities::split(entry, ";", fields);
		// Exactly three fields are required. "Ann;Lee;a@x,b@x" gives two addresses, while
		// "Ann;Lee" is warned about and skipped, and the rest of the list is still read.
		if (fields.size() != 3)
		{
			WARNING(true, ("ServiceSettings: [%s] testContacts entry '%s' is not first;last;addresses", cms_contactsSection, entry.c_str()));
			continue;
		}
		Person person;
		person.firstName = fields[0];
		person.lastName = fields[1];
		// An empty third field leaves emails empty instead of being split.
		if (!fields[2].empty())
			StringUtilities::split(fields[2], ",", person.emails);
		people.push_back(person);
	}
	return people;
}

bool ServiceSettings::parseAdOutcome(std::string const & name, AdOutcome & outcome)
{
	// A function-local static table. The scan returns the first exact, case-sensitive match, and
	// the output is written only on a match.
	static struct
	{
		char const * name;
		AdOutcome outcome;
	} const cs_outcomes[] = {
		{"shown", AO_shown},
		{"noAd", AO_noAd},
		{"fetchFailed", AO_fetchFailed},
		{"showFailed", AO_showFailed},
	};
	for (auto const & candidate : cs_outcomes)
	{
		if (name == candidate.name)
		{
			outcome = candidate.outcome;
			return true;
		}
	}
	return false;
}
