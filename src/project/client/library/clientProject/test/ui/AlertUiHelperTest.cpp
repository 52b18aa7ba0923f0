// An alert's labels, action and dismissal on a host of its own, over a session with a game
// web server that the alert's request path tells, once, that it was shown.
#include "WebServerHostKit.h"

#include "shared/core/AlertTable.h"
#include "shared/ui/AlertUiHelper.h"
#include "shared/ui/OneShotWebRequest.h"

#include "shared/game/SessionEvents.h"

namespace AlertUiHelperTestNamespace
{
	using namespace WebServerHostKitNamespace;

	// An alert as the table's form gives it: action and request path.
	std::shared_ptr<Alert> makeAlert(std::string const & action, std::string const & requestPath = std::string())
	{
		// Seven strings in one chunk. The tests show the third as the button text, the fourth as
		// the title and the fifth as the text, followed by the action and the request path.
		DataFileBuilder tree;
		tree.form("LERT").chunk("0001").str("ui/alert.uip").str("").str("Got it").str("News").str("Something new.").str(action).str(requestPath).end().end();
		std::string const bytes = tree.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("alert", bytes.data(), static_cast<int32>(bytes.size()));
		// The Alert is built here, while the local bytes are still in scope.
		return std::make_shared<Alert>(*reader);
	}

	// The lobby's part: the page that shows the alert, hosting its helper alone.
	class AlertHost : public UiParameterInterface
	{
	public:
		~AlertHost() override = default;
	};

	// Hears the alerts dismissed and the status pages asked for.
	struct Listener
	{
		// Every alert dismissed, in order, so a test can count dismissals and compare the pointer
		// with the alert it made.
		std::vector<std::shared_ptr<Alert>> dismissed;
		std::vector<std::string> statusPages;

		void onDismissed(std::shared_ptr<Alert> const & alert) { dismissed.push_back(alert); }
		void onShowStatus(std::string const & page, std::string const & first, CrcString const & second, int32 value)
		{
			// Each page is recorded as page|first|second|value. So "shop|||0" means page shop, two
			// empty arguments and value 0.
			statusPages.push_back(page + "|" + first + "|" + second.getStdString() + "|" + std::to_string(value));
		}
	};

	template <int requests>
	class AlertFixture : public WebServerHostFixture
	{
	protected:
		// The request count goes to the base fixture. Only AlertUiHelperRequestTest passes 1.
		AlertFixture() : WebServerHostFixture(requests) {}

		void SetUp() override
		{
			// Both events are heard on the model's session context, the same model the helper is
			// given, so the listener sees what the helper fires there.
			WebServerHostFixture::SetUp();
			LocalEventContext & context = *m_model->getSessionContext();
			AlertDismissedEvent::get().subscribe(context, &m_listener, &Listener::onDismissed);
			ShowStatusWindowEvent::get().subscribe(context, &m_listener, &Listener::onShowStatus);
		}

		// Unsubscribes the same pairs that SetUp subscribed, then drops the host and its helper
		// before the base fixture tears down.
		void TearDown() override
		{
			LocalEventContext & context = *m_model->getSessionContext();
			AlertDismissedEvent::get().unsubscribe(context, &m_listener, &Listener::onDismissed);
			ShowStatusWindowEvent::get().unsubscribe(context, &m_listener, &Listener::onShowStatus);
			m_host.reset();
			WebServerHostFixture::TearDown();
		}

		// Each call replaces m_host, so the previous host goes away. The tests use each returned
		// reference only until the next call.
		AlertUiHelper & host(std::shared_ptr<Alert> const & alert)
		{
			m_host = std::make_unique<AlertHost>();
			// The helper gets the alert and the fixture's settings and model. The host holds it
			// through addHelper once the local shared_ptr ends at return.
			std::shared_ptr<AlertUiHelper> const helper = std::make_shared<AlertUiHelper>(alert, m_settings, m_model);
			m_host->addHelper(helper);
			return *helper;
		}

		Listener m_listener;
		std::unique_ptr<AlertHost> m_host;
	};

	// No request is expected from the web server. The one-request variant is for the test that
	// checks the request line.
	typedef AlertFixture<0> AlertUiHelperTest;
	typedef AlertFixture<1> AlertUiHelperRequestTest;

TEST_F(AlertUiHelperTest, theLabelsTheActionAndASingleDismissal)
{
	// ShowStatusWindow_ is followed by a page name, here shop.
	std::shared_ptr<Alert> const alert = makeAlert("alert|ShowStatusWindow_shop");
	AlertUiHelper & helper = host(alert);
	EXPECT_TRUE(m_host->getBoolean(CrcString("alert|hasAction")));
	EXPECT_EQ(m_host->getString(CrcString("alert|title")), "News");
	EXPECT_EQ(m_host->getString(CrcString("alert|text")), "Something new.");
	EXPECT_EQ(m_host->getString(CrcString("alert|buttonText")), "Got it");
	std::shared_ptr<UiImage const> image;
	// The icon label is answered, but this alert gives no image.
	EXPECT_TRUE(helper.getImage(CrcString("alert|icon"), image));
	EXPECT_FALSE(image);

	// The action opens the status screen's page with two empty arguments, then dismisses.
	EXPECT_TRUE(helper.processUiEvent(CrcString("alert|Action"), 1.0f));
	EXPECT_EQ(m_listener.statusPages, std::vector<std::string>{"shop|||0"});
	ASSERT_EQ(m_listener.dismissed.size(), 1u);
	EXPECT_EQ(m_listener.dismissed[0], alert);
	// Dismissed: nothing is handled any more.
	EXPECT_FALSE(helper.processUiEvent(CrcString("alert|Dismiss"), 1.0f));
	bool flag = false;
	EXPECT_FALSE(helper.getBoolean(CrcString("alert|hasAction"), flag));
	std::string const * text = nullptr;
	EXPECT_FALSE(helper.getString(CrcString("alert|title"), text));
	EXPECT_EQ(m_listener.dismissed.size(), 1u);
}

TEST_F(AlertUiHelperTest, actionsWithoutAPageArgumentsOrAnyActionStillDismiss)
{
	struct Case
	{
		char const * action;
		char const * page;
	};
	// An empty action opens no page but still dismisses. A colon list keeps the page and the first
	// two arguments and drops the rest. Nothing after the underscore gives an empty page name.
	Case const cases[] = {
		{"", nullptr},
		{"alert|ShowStatusWindow_inventory:sword:extra:more", "inventory|sword|extra|0"},
		{"alert|ShowStatusWindow_", "|||0"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.action);
		// A fresh listener for each case, so the counts start at zero.
		m_listener = Listener();
		AlertUiHelper & helper = host(makeAlert(c.action));
		// hasAction is true exactly when the action text is not empty.
		EXPECT_EQ(m_host->getBoolean(CrcString("alert|hasAction")), *c.action != '\0');
		EXPECT_TRUE(helper.processUiEvent(CrcString("alert|Action"), 1.0f));
		EXPECT_EQ(m_listener.statusPages, c.page ? std::vector<std::string>{c.page} : std::vector<std::string>());
		EXPECT_EQ(m_listener.dismissed.size(), 1u);
	}
	// "alert|Dismiss" pressed twice fires once.
	m_listener = Listener();
	AlertUiHelper & helper = host(makeAlert(""));
	// The first Dismiss is handled and the second is not, and only one dismissal is heard.
	EXPECT_TRUE(helper.processUiEvent(CrcString("alert|Dismiss"), 1.0f));
	EXPECT_FALSE(helper.processUiEvent(CrcString("alert|Dismiss"), 1.0f));
	EXPECT_EQ(m_listener.dismissed.size(), 1u);
}

TEST_F(AlertUiHelperTest, noRequestPathOrADismissalBeforeTheAddressMakesNoRequest)
{
	// With no request path, nothing is resolved or requested, even after a frame.
	AlertUiHelper & quiet = host(makeAlert(""));
	EXPECT_FALSE(quiet.getWebRequest().isResolving());
	quiet.alter(0.1f);
	EXPECT_FALSE(quiet.getWebRequest().isRequesting());

	// Dismissed while the server's name is looked up: the answer is dropped.
	AlertUiHelper & early = host(makeAlert("", "partner=7"));
	// A request path starts the name look-up as soon as the helper is hosted.
	EXPECT_TRUE(early.getWebRequest().isResolving());
	early.processUiEvent(CrcString("alert|Dismiss"), 1.0f);
	// Pumping lets the look-up finish. Because the alert was dismissed meanwhile, no request
	// follows.
	EXPECT_TRUE(pumpUntil(early, [&] { return !early.getWebRequest().isResolving(); }));
	EXPECT_FALSE(early.getWebRequest().isRequesting());

	// A look-up without addresses.
	lookUpsAnswer() = false;
	// The look-up ends without addresses, and no request is started.
	AlertUiHelper & unknown = host(makeAlert("", "partner=8"));
	EXPECT_TRUE(pumpUntil(unknown, [&] { return !unknown.getWebRequest().isResolving(); }));
	EXPECT_FALSE(unknown.getWebRequest().isRequesting());
}

TEST_F(AlertUiHelperRequestTest, theShownAlertTellsTheWebServerOnceWithThePathCutTo126)
{
	// The path is 23 + 200 = 223 characters, of which the first 126 are sent.
	std::string const path = "/alert_seen.pl?partner=" + std::string(200, 'p');
	AlertUiHelper & helper = host(makeAlert("", path));
	ASSERT_TRUE(pumpUntil(helper, [&] { return !helper.getWebRequest().isResolving() && !helper.getWebRequest().isRequesting(); }));
	// Exactly one GET line reaches the server, even though pumping calls the helper many times.
	EXPECT_EQ(requestLines(), std::vector<std::string>{"GET " + path.substr(0, 126) + " HTTP/1.0"});
}
}
