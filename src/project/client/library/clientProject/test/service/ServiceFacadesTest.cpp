/*
 * Tests the client's service facades, both with no implementation installed and with recording
 * implementations that log each call passed on to them. The helper classes subscribe to an event
 * context for as long as they live, so their scope decides when an announcement is logged or when
 * the player counts as an administrator. Tests that skip installConfiguration run with no engine.
 * Those that call it get the starter kit with the offer-wall and ad switches overridden. TearDown
 * empties every facade and runs the exit chain only when the engine came up.
 */
#include "shared/service/BracedId.h"
#include "shared/service/ContactsInterface.h"
#include "shared/service/FacebookInterface.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/service/NativeX.h"
#include "shared/service/TrialpayInterface.h"
#include "shared/ui/NativeXUiHelper.h"
#include "shared/ui/TrialpayUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/message/MessageRecords.h"

#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/event/Event.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ServiceFacadesTestNamespace
{
	// The game's side: what the Facebook facade announced, in order.
	class FacebookListener
	{
	public:
		FacebookListener()
		{
			// Both handlers go on the client bridge's local context, and the destructor removes
			// them with the same context, object and member, so nothing stays subscribed after the
			// listener's scope ends.
			FacebookInterface::Events::login().subscribe(ClientBridge::getLocalEventContext(), this, &FacebookListener::login);
			FacebookInterface::Events::logout().subscribe(ClientBridge::getLocalEventContext(), this, &FacebookListener::logout);
		}
		~FacebookListener()
		{
			FacebookInterface::Events::login().unsubscribe(ClientBridge::getLocalEventContext(), this, &FacebookListener::login);
			FacebookInterface::Events::logout().unsubscribe(ClientBridge::getLocalEventContext(), this, &FacebookListener::logout);
		}
		void login(std::string const & userId) { log.push_back("login '" + userId + "'"); }
		void logout() { log.push_back("logout"); }
		std::vector<std::string> log;
	};

	// Answers "IsAdminQuery" on the user interface's context while it lives.
	class Administrator
	{
	public:
		Administrator()
		{
			// Tests put an Administrator in an inner block or a helper's scope, so the query
			// answers true only inside it.
			s_query.subscribe(UiParameterTable::getLocalEventContext(), this, &Administrator::isAdmin);
		}
		~Administrator()
		{
			s_query.unsubscribe(UiParameterTable::getLocalEventContext(), this, &Administrator::isAdmin);
		}
		bool isAdmin() { return true; }
		// A single static query named by its string, so every instance subscribes and unsubscribes
		// the same object.
		static inline QueryType<bool> const s_query{"IsAdminQuery"};
	};

	// Each call becomes one string, so tests compare exact order; start logs the id as received,
	// which shows whether braces were stripped.
	class RecordingTrialpay : public TrialpayInterface::Implementation
	{
	public:
		void start(std::string const & userId) override { log.push_back("start " + userId); }
		void showOffers() override { log.push_back("showOffers"); }
		std::vector<std::string> log;
	};

	class RecordingNativeX : public NativeX::Implementation
	{
	public:
		// The "start account character" entries show that "{account}" and "{character}" reach the
		// implementation without their braces.
		void start(std::string const & accountId, std::string const & characterId) override { log.push_back("start " + accountId + " " + characterId); }
		void showOffers() override { log.push_back("showOffers"); }
		void showLobbyAd() override { log.push_back("showLobbyAd"); }
		std::vector<std::string> log;
	};

	// The engine over the starter kit with the client game's configuration and its offer-wall
	// and ad switches as the test sets them; every facade empty at the start and the end.
	class ServiceFacadesTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			// The facades are emptied before the exit chain, so none of them keeps a pointer to a
			// test's recorder into the engine's shutdown.
			uninstallAll();
			if (m_engine)
				ExitChain::run();
		}

		// Once per test.
		void installConfiguration(bool const trialpayEnabled, bool const nativeXEnabled)
		{
			// For example, (false, true) gives
			// "trialpayEnabledOverride=false\nnativeXEnabledOverride=true\n" under the
			// ClientGameConfig section.
			std::string const text = std::string("[ClientProject/ClientGameConfig]\n")
				+ "trialpayEnabledOverride=" + (trialpayEnabled ? "true" : "false") + "\n"
				+ "nativeXEnabledOverride=" + (nativeXEnabled ? "true" : "false") + "\n";
			try
			{
				m_kit.installEngine(SetupSharedEngine::Data(), text);
				// This is set right after the engine install, so TearDown still runs the exit
				// chain if one of the later installs throws.
				m_engine = true;
				ProjectInitializeChain::install();
				ClientGameConfig::install();
			}
			catch (FatalReport const & report)
			{
				// A FatalReport raised during setup becomes a test failure carrying its text; FAIL
				// returns only from this method.
				FAIL() << report.text;
			}
		}

		static void uninstallAll()
		{
			ContactsInterface::install(nullptr);
			FacebookInterface::install(nullptr);
			GoogleAuthInterface::install(nullptr);
			NativeX::install(nullptr);
			TrialpayInterface::install(nullptr);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		// This stays false in tests that never call installConfiguration, so they run no exit
		// chain.
		bool m_engine = false;
	};
}

using namespace ServiceFacadesTestNamespace;

// There is no engine and no implementation here: login announces an empty id at once, and the
// other getters answer empty.
TEST_F(ServiceFacadesTest, withoutAnImplementationTheFacebookLoginSucceedsAtOnceWithAnEmptyIdUntilTheLogout)
{
	FacebookListener listener;
	EXPECT_FALSE(FacebookInterface::isLoggedIn());
	FacebookInterface::activateApp();
	FacebookInterface::login();
	EXPECT_EQ(listener.log, std::vector<std::string>{"login ''"});
	EXPECT_TRUE(FacebookInterface::isLoggedIn());
	EXPECT_TRUE(FacebookInterface::getAccessToken().empty());
	EXPECT_TRUE(FacebookInterface::getName().empty());
	EXPECT_TRUE(FacebookInterface::getEmail().empty());
	FacebookInterface::logout();
	EXPECT_EQ(listener.log, (std::vector<std::string>{"login ''", "logout"}));
	EXPECT_FALSE(FacebookInterface::isLoggedIn());

	// The delegate's reports reach the game as they are.
	FacebookInterface::onLogin("1234");
	FacebookInterface::onLogout();
	EXPECT_EQ(listener.log, (std::vector<std::string>{"login ''", "logout", "login '1234'", "logout"}));
}

TEST_F(ServiceFacadesTest, anInstallForgetsWhatTheFacadeRemembered)
{
	// Logging in with nothing installed sets the logged-in state, which installing nullptr then
	// clears.
	FacebookInterface::login();
	ASSERT_TRUE(FacebookInterface::isLoggedIn());
	FacebookInterface::install(nullptr);
	EXPECT_FALSE(FacebookInterface::isLoggedIn());

	installConfiguration(true, true);
	RecordingNativeX nativeX;
	NativeX::install(&nativeX);
	NativeX::setInitialized(true);
	NativeX::start("{account}", "{character}");
	RecordingTrialpay trialpay;
	TrialpayInterface::install(&trialpay);
	TrialpayInterface::setUserId("{user}");

	// Installed again, the same player starts again and nothing is ready or known.
	NativeX::install(&nativeX);
	// Installing the same implementation again resets the initialised flag that
	// setInitialized(true) had set.
	EXPECT_FALSE(NativeX::isReady());
	NativeX::start("{account}", "{character}");
	EXPECT_EQ(nativeX.log, (std::vector<std::string>{"start account character", "start account character"}));
	TrialpayInterface::install(&trialpay);
	// The reinstall also drops the stored "{user}" id, so the getter reads empty.
	EXPECT_EQ(TrialpayInterface::getUserId(), "");
}

TEST_F(ServiceFacadesTest, withoutAnImplementationTheOtherFacadesDoNothingAndAnswerEmpty)
{
	// The list starts out of order ("Zed" before "amy"), so an unchanged result shows that nothing
	// sorted it.
	ContactsInterface::Contacts contacts{ContactsInterface::Contact("Zed", "zed@example.com"), ContactsInterface::Contact("amy", "amy@example.com")};
	ContactsInterface::getContacts(contacts);
	ASSERT_EQ(contacts.size(), 2u);
	EXPECT_EQ(contacts[0].getName(), "Zed") << "neither filled nor sorted";
	EXPECT_EQ(contacts[1].getEmail(), "amy@example.com");

	GoogleAuthInterface::login();
	EXPECT_TRUE(GoogleAuthInterface::getAccessToken().empty());

	EXPECT_EQ(NativeX::getAdProviderDeviceIdEntry(), AdvertisingIdentifier());
	// With no source installed, both getters hand back the same empty entry object.
	EXPECT_EQ(&NativeX::getAdProviderDeviceIdEntry(), &NativeX::getAdProviderImeiEntry());
}

// An installed source is asked once per identifier; the entries carry the CRC of their key.
TEST_F(ServiceFacadesTest, theAdProviderIdentifiersComeFromTheInstalledSourceAskedOnce)
{
	struct Source : NativeX::AdProviderIdSource
	{
		// Each getter is called twice below but asked is expected to be 2, so each answer is
		// cached per identifier.
		std::string getDeviceId() override { ++asked; return "device-7"; }
		std::string getImei() override { ++asked; return std::string(); }
		int asked = 0;
	} source;
	NativeX::installAdProviderIdSource(&source);
	EXPECT_EQ(NativeX::getAdProviderDeviceIdEntry(), (AdvertisingIdentifier{Crc::calculate("mdotm_deviceid"), "device-7"}));
	EXPECT_EQ(NativeX::getAdProviderImeiEntry(), (AdvertisingIdentifier{Crc::calculate("mdotm_imei"), ""}));
	NativeX::getAdProviderDeviceIdEntry();
	NativeX::getAdProviderImeiEntry();
	EXPECT_EQ(source.asked, 2);
	// Uninstalling the source drops the cached entries, so they read empty again.
	NativeX::installAdProviderIdSource(nullptr);
	EXPECT_EQ(NativeX::getAdProviderDeviceIdEntry(), AdvertisingIdentifier());
}

TEST(ServiceFacadesContactTest, contactsOrderByNameWithoutRegardToCase)
{
	ContactsInterface::Contact const amy("amy", "");
	ContactsInterface::Contact const bob("Bob", "");
	ContactsInterface::Contact const bobby("bobby", "");
	// "amy" sorts before "Bob" although 'B' is below 'a' in ASCII, which shows the comparison
	// ignores case.
	EXPECT_TRUE(amy < bob);
	EXPECT_TRUE(bob < bobby) << "a shorter name before a longer one that begins with it";
	// "Bob" and "BOB" compare equal, so neither is less than the other.
	EXPECT_FALSE(bob < ContactsInterface::Contact("BOB", ""));
	EXPECT_FALSE(bobby < bob);
}

TEST(ServiceFacadesBracedIdTest, onlyAPairOfEnclosingBracesIsRemoved)
{
	struct Case
	{
		char const * text;
		char const * stored;
	} const cases[] = {
		{"{abc}", "abc"},
		{"{abc", "{abc"},
		{"abc}", "abc}"},
		{"abc", "abc"},
		{"{}", ""},
		{"{", "{"},
		{"}", "}"},
		{"{{a}}", "{a}"},
		{"", ""},
	};
	// The input is streamed with each expectation, so a failing case names itself.
	for (Case const & c : cases)
		EXPECT_EQ(BracedId::removeBraces(c.text), c.stored) << c.text;
}

TEST_F(ServiceFacadesTest, whileEnabledTheOfferWallStartsWithEachUserIdWithoutItsBraces)
{
	installConfiguration(true, true);
	RecordingTrialpay trialpay;
	// With nothing installed, showOffers has no effect, and setUserId only stores the id without
	// its braces.
	TrialpayInterface::showOffers();
	TrialpayInterface::setUserId("{abc}");
	EXPECT_EQ(TrialpayInterface::getUserId(), "abc");
	TrialpayInterface::install(&trialpay);
	// Once an implementation is installed and the switch is on, setting the id starts the wall
	// with it at once.
	TrialpayInterface::setUserId("{def}");
	TrialpayInterface::showOffers();
	EXPECT_EQ(trialpay.log, (std::vector<std::string>{"start def", "showOffers"}));
}

TEST_F(ServiceFacadesTest, whileDisabledOnlyAnAdministratorOpensTheOfferWallStartingItWithTheStoredIdFirst)
{
	installConfiguration(false, true);
	ASSERT_FALSE(ClientGameConfig::getTrialpayEnabled());
	RecordingTrialpay trialpay;
	TrialpayInterface::install(&trialpay);
	// "{ghi" has no closing brace, so it is stored unchanged.
	TrialpayInterface::setUserId("{ghi");
	TrialpayInterface::showOffers();
	EXPECT_TRUE(trialpay.log.empty()) << "neither started nor shown for a player";
	Administrator administrator;
	TrialpayInterface::showOffers();
	// For an administrator the wall is started with the stored id first and then shown, all in the
	// one showOffers call.
	EXPECT_EQ(trialpay.log, (std::vector<std::string>{"start {ghi", "showOffers"}));
}

TEST_F(ServiceFacadesTest, whileTheAdSwitchIsOffAdsGoThroughOnlyForAdministratorsAndAreNeverReady)
{
	installConfiguration(true, false);
	RecordingNativeX nativeX;
	NativeX::install(&nativeX);
	NativeX::setInitialized(true);
	EXPECT_FALSE(NativeX::isEnabled());
	NativeX::showOffers();
	NativeX::showLobbyAd();
	// The start, too, is withheld from the implementation while the switch is off and nobody is an
	// administrator.
	NativeX::start("{facade-account}", "{facade-character}");
	EXPECT_TRUE(nativeX.log.empty());

	Administrator administrator;
	EXPECT_TRUE(NativeX::isEnabled());
	// isEnabled turns true for an administrator, but readiness ignores that and stays false.
	EXPECT_FALSE(NativeX::isReady()) << "administrators are not considered";
	NativeX::showOffers();
	EXPECT_EQ(nativeX.log, std::vector<std::string>{"showOffers"});
}

TEST_F(ServiceFacadesTest, whileTheAdSwitchIsOnAdsGoThroughAndAreReadyOnceTheNetworkStarted)
{
	installConfiguration(true, true);
	RecordingNativeX nativeX;
	NativeX::install(&nativeX);
	NativeX::setInitialized(true);
	// With the switch on, readiness simply follows the initialised flag.
	EXPECT_TRUE(NativeX::isReady());
	NativeX::setInitialized(false);
	EXPECT_FALSE(NativeX::isReady());
	NativeX::showLobbyAd();
	EXPECT_EQ(nativeX.log, std::vector<std::string>{"showLobbyAd"});
}

// The user interface's helpers of the two offer services: one label read and one command each.
TEST_F(ServiceFacadesTest, theAdHelperAnswersTheNetworksReadinessAndOpensItsOffersThroughTheFacade)
{
	installConfiguration(false, false);
	RecordingNativeX nativeX;
	NativeX::install(&nativeX);
	NativeX::setInitialized(true);
	NativeXUiHelper helper;
	bool enabled = true;
	// The output starts as true, so reading false shows that the helper wrote the switch's value.
	ASSERT_TRUE(helper.getBoolean(CrcString("nativeX|enabled"), enabled));
	EXPECT_FALSE(enabled);
	// Handled for a player too; only an administrator gets through while the switch is off.
	EXPECT_TRUE(helper.processUiEvent(CrcString("nativeX|ShowOffers"), 1.0f));
	EXPECT_TRUE(nativeX.log.empty());
	{
		Administrator administrator;
		enabled = true;
		ASSERT_TRUE(helper.getBoolean(CrcString("nativeX|enabled"), enabled));
		EXPECT_FALSE(enabled) << "administrators are not considered";
		EXPECT_TRUE(helper.processUiEvent(CrcString("nativeX|ShowOffers"), 1.0f));
		EXPECT_EQ(nativeX.log, std::vector<std::string>{"showOffers"});
	}
	bool untouched = true;
	// A label from the other service is not answered, and the output is left untouched.
	EXPECT_FALSE(helper.getBoolean(CrcString("trialpay|enabled"), untouched));
	// The lobby-ad command is not among this helper's commands, so it returns false.
	EXPECT_FALSE(helper.processUiEvent(CrcString("nativeX|ShowLobbyAd"), 1.0f));
	EXPECT_TRUE(untouched);
}

TEST_F(ServiceFacadesTest, theAdHelperIsEnabledWhileTheSwitchIsOnAndTheNetworkStarted)
{
	installConfiguration(false, true);
	NativeXUiHelper helper;
	for (bool const started : {false, true})
	{
		NativeX::setInitialized(started);
		// Each pass seeds the opposite of the expected value, so a helper that wrote nothing would
		// fail.
		bool enabled = !started;
		ASSERT_TRUE(helper.getBoolean(CrcString("nativeX|enabled"), enabled));
		EXPECT_EQ(enabled, started);
	}
}

namespace ServiceFacadesTestNamespace
{
	// With the offer-wall switch as given, for an administrator: the switch alone is answered,
	// and the command opens the wall (started with the stored id first).
	void expectOfferWallHelper(bool const switchOn)
	{
		RecordingTrialpay trialpay;
		TrialpayInterface::install(&trialpay);
		TrialpayInterface::setUserId("{jkl}");
		TrialpayUiHelper helper;
		Administrator administrator;
		// The seed is again the opposite of the switch, so only a real write passes.
		bool enabled = !switchOn;
		ASSERT_TRUE(helper.getBoolean(CrcString("trialpay|enabled"), enabled));
		EXPECT_EQ(enabled, switchOn);
		EXPECT_TRUE(helper.processUiEvent(CrcString("trialpay|ShowOffers"), 1.0f));
		// Even with the switch off, the administrator's command starts the wall with "jkl" and
		// then shows it.
		EXPECT_EQ(trialpay.log, (std::vector<std::string>{"start jkl", "showOffers"}));
		EXPECT_FALSE(helper.processUiEvent(CrcString("nativeX|ShowOffers"), 1.0f));
		// The recorder is uninstalled before it goes out of scope, so the facade keeps no pointer
		// to it.
		TrialpayInterface::install(nullptr);
	}
}

TEST_F(ServiceFacadesTest, theOfferWallHelperReadsFalseWhileTheSwitchIsOffAlsoForAnAdministrator)
{
	installConfiguration(false, false);
	// This checks that the offer-wall helper's boolean reports the switch alone and not the
	// administrator.
	expectOfferWallHelper(false);
}

TEST_F(ServiceFacadesTest, theOfferWallHelperReadsTrueWhileTheSwitchIsOn)
{
	installConfiguration(true, false);
	expectOfferWallHelper(true);
}
