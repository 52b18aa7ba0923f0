#ifndef INCLUDED_ServiceSettings_H
#define INCLUDED_ServiceSettings_H

#include <string>
#include <vector>

// What the launch hands the optional platform services (the Google sign-in, the social
// network, the ad network, the offer wall and the address book) once the configuration is
// installed. Out of test mode every service is a stand-in that reports "not available" the
// way its interface allows; in test mode it is a fake that answers on the next frame with
// the configured values. Secrets (the fakes' access tokens) are never logged.
//
// "ClientProject/GoogleAuthImplementation":
//   clientId, redirectUri   the sign-in request's values (logged neither)
//   testMode                the sign-in answers with testOutcome
//   testOutcome             success or failure
//   testAccessToken         the token a successful sign-in brings
//   testError               the description of a failed one
// "Client/FacebookImplementation":
//   appId                   the application id; install tracking needs one
//   testMode                the login opens a session and the profile answers with
//   testUserId, testUserName, testEmail (an empty name or address: not in the profile),
//   testAccessToken
// "Client/NativeXImplementation":
//   appId                   the application id; the network starts only with the key
//   testMode                the network starts (testInitializes) and serves ads with
//   testInitializes         true: the start-up succeeds; false: it fails
//   testAdOutcome           shown (fetched, shown, then dismissed), noAd, fetchFailed, showFailed
// "Client/TrialpayImplementation":
//   appId                   the application id; the wall starts only with a non-empty one
//   testMode                the wall opens when asked (logged)
// "Client/ContactsImplementation":
//   testContacts            the address book: people separated by "|", each
//                           "first;last;address,address"
struct ServiceSettings
{
	struct Google
	{
		std::string clientId;
		std::string redirectUri;
		bool testMode = false;
		bool testSucceeds = true;
		std::string testAccessToken;
		std::string testError = "The sign-in was refused.";
	};

	struct Facebook
	{
		std::string appId;
		bool testMode = false;
		std::string testUserId;
		std::string testUserName;
		std::string testEmail;
		std::string testAccessToken;
	};

	enum AdOutcome
	{
		AO_shown,
		AO_noAd,
		AO_fetchFailed,
		AO_showFailed
	};

	struct NativeX
	{
		bool hasAppId = false;
		std::string appId;
		bool testMode = false;
		bool testInitializes = true;
		AdOutcome testAdOutcome = AO_shown;
	};

	struct Trialpay
	{
		std::string appId;
		bool testMode = false;
	};

	// A person of the address book; a value that is not there is empty.
	struct Person
	{
		std::string firstName;
		std::string lastName;
		std::vector<std::string> emails;
	};

	Google google;
	Facebook facebook;
	NativeX nativeX;
	Trialpay trialpay;
	std::vector<Person> contacts;

	// The settings of the installed configuration; a value that cannot be read is warned
	// about and left at its default.
	static ServiceSettings read();
	static std::vector<Person> parseContacts(std::string const & text);
	// Outcomes by their configuration names; false for another name.
	static bool parseAdOutcome(std::string const & name, AdOutcome & outcome);
};

#endif
