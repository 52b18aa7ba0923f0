#ifndef INCLUDED_GameNotificationTestKit_H
#define INCLUDED_GameNotificationTestKit_H

// Two controller kinds for the tests of the game notifications, the controller table's file
// written by hand, and a listener for the notices' events.
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerSerializer.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationEvents.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/gameNotification/action/ShowStatusWindowGameNotificationAction.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/random/UniqueId.h"

#include "testSupport/DataFileBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace GameNotificationTestKit
{
	// The two kinds. Their tags run against their names: "BBBA" comes before "AAAB" in the
	// tags' 32-bit order (the fourth letter is the highest byte).
	char const * const cs_alphaName = "AlphaTestGameNotificationController";
	char const * const cs_betaName = "BetaTestGameNotificationController";
	Tag const cs_alphaTag = makeTag("AAAB");
	Tag const cs_betaTag = makeTag("BBBA");

	// What the kinds' controllers did and the notices' events, in order: the kind's name and
	// what happened, or "activated" and "deactivated" with the notice's text.
	inline std::vector<std::string> & kindLog()
	{
		static std::vector<std::string> s_log;
		return s_log;
	}

	// The log since the last take.
	inline std::vector<std::string> takeLog()
	{
		std::vector<std::string> taken;
		taken.swap(kindLog());
		return taken;
	}

	// A controller that does what it is told and notes what it is told; the live ones can be
	// found by name.
	class TestController : public GameNotificationController
	{
	public:
		~TestController() override
		{
			std::vector<TestController *> & live = getLive();
			live.erase(std::remove(live.begin(), live.end(), this), live.end());
		}

		Tag getTag() const override { return m_tag; }
		CrcString getName() const override { return CrcString(m_name); }
		// Notes how many controllers exist by then.
		void activate() override { note("activate of " + std::to_string(countLive())); }
		void deactivate() override { note("deactivate"); }
		void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override { note("dismissed " + notification->getText()); }
		void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override { note("expired " + notification->getText()); }

		// A notice of the kind's template, posted under the kind's tag.
		std::shared_ptr<GameNotification> post(GameNotification::Placeholders const & placeholders = {}, Timestamp const & expirationTime = Timestamp())
		{
			std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), nullptr, placeholders, expirationTime);
			getManager()->post(m_tag, notification);
			return notification;
		}

		void withdraw(std::shared_ptr<GameNotification> const & notification)
		{
			getManager()->remove(notification);
		}

		std::shared_ptr<Object> const & player() const { return getPlayer(); }
		std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate() const { return getTemplate(); }

		// The newest live controller of the kind, or null.
		static TestController * find(char const * const name)
		{
			for (std::vector<TestController *>::const_reverse_iterator i = getLive().rbegin(); i != getLive().rend(); ++i)
				if ((*i)->m_name == name)
					return *i;
			return nullptr;
		}

		static size_t countLive()
		{
			return getLive().size();
		}

	protected:
		TestController(Tag const tag, char const * const name, std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
			GameNotificationController(notificationTemplate, player, manager),
			m_tag(tag),
			m_name(name)
		{
			getLive().push_back(this);
		}

	private:
		static std::vector<TestController *> & getLive()
		{
			static std::vector<TestController *> s_live;
			return s_live;
		}

		void note(std::string const & what) const
		{
			kindLog().push_back(m_name + " " + what);
		}

		Tag const m_tag;
		std::string const m_name;
	};

	class AlphaTestController : public TestController
	{
	public:
		AlphaTestController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
			TestController(cs_alphaTag, cs_alphaName, notificationTemplate, player, manager)
		{
		}
	};

	class BetaTestController : public TestController
	{
	public:
		BetaTestController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
			TestController(cs_betaTag, cs_betaName, notificationTemplate, player, manager)
		{
		}
	};

	// As most kinds keep theirs: a status window's settings in the kind's form, in a form "0000".
	class TestSerializer : public GameNotificationControllerSerializer
	{
	public:
		TestSerializer(Tag const tag, char const * const name) : m_tag(tag), m_name(name) {}

		void read(DataFileReadInterface & reader) override
		{
			reader.enterForm(m_tag);
			reader.enterForm(makeTag("0000"));
			ShowStatusWindowGameNotificationActionSerializer::read(settings, reader);
			reader.exitForm();
			reader.exitForm();
			++reads;
		}

		void write(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(m_tag);
			writer.insertForm(makeTag("0000"));
			ShowStatusWindowGameNotificationActionSerializer::write(settings, writer);
			writer.exitForm();
			writer.exitForm();
		}

		void decodeData(DataEncoder const & encoder) override { ShowStatusWindowGameNotificationActionSerializer::decodeData(settings, encoder); }
		void encodeData(DataEncoder & encoder) const override { ShowStatusWindowGameNotificationActionSerializer::encodeData(settings, encoder); }
		void validate() const override { ShowStatusWindowGameNotificationActionSerializer::validate(settings, CrcString(m_name)); }

		ShowStatusWindowGameNotificationActionSerializer::Settings settings;
		int reads = 0;

	private:
		Tag const m_tag;
		char const * const m_name;
	};

	inline std::shared_ptr<TestSerializer> & alphaSerializer()
	{
		static std::shared_ptr<TestSerializer> s_serializer;
		return s_serializer;
	}

	inline std::shared_ptr<TestSerializer> & betaSerializer()
	{
		static std::shared_ptr<TestSerializer> s_serializer;
		return s_serializer;
	}

	inline void removeAlphaKind()
	{
		GameNotificationControllerTable::unregisterController(cs_alphaTag);
		alphaSerializer().reset();
	}

	inline void removeBetaKind()
	{
		GameNotificationControllerTable::unregisterController(cs_betaTag);
		betaSerializer().reset();
	}

	// Both kinds, after the table's install, in their names' order, each taken off by the
	// ExitChain under its name.
	inline void installTestKinds()
	{
		kindLog().clear();
		ExitChain::add(removeAlphaKind, cs_alphaName);
		alphaSerializer() = std::make_shared<TestSerializer>(cs_alphaTag, cs_alphaName);
		GameNotificationControllerTable::registerController(cs_alphaTag, CrcString(cs_alphaName), &GameNotificationControllerTable::createPlayerNotificationController<AlphaTestController>, alphaSerializer());
		ExitChain::add(removeBetaKind, cs_betaName);
		betaSerializer() = std::make_shared<TestSerializer>(cs_betaTag, cs_betaName);
		GameNotificationControllerTable::registerController(cs_betaTag, CrcString(cs_betaName), &GameNotificationControllerTable::createPlayerNotificationController<BetaTestController>, betaSerializer());
	}

	// One entry of the table's file: the kind's tag, its switch, its template (version "0001",
	// or "0000" without the sound) and its status window's settings.
	struct TableEntry
	{
		std::string tag;
		int8 enabled = 1;
		std::string text;
		std::string buttonText = "Go";
		int8 dismissOnActivate = 1;
		std::string icon;
		std::string sound;
		std::string windowName = "friends";
		std::string context;
		std::string objectTemplate;
		std::string templateVersion = "0001";
	};

	inline void appendTemplate(DataFileBuilder & tree, TableEntry const & entry)
	{
		tree.form("GNOT").chunk(entry.templateVersion).str(entry.text, "text").str(entry.buttonText, "buttonText").i8(entry.dismissOnActivate, "dismissOnActivate").str(entry.icon, "icon");
		if (entry.templateVersion == "0001")
			tree.str(entry.sound, "soundTemplate");
		tree.end().end();
	}

	// "system/game_notification_controller_table.xml" by hand, from the table's layout.
	inline DataFileBuilder tableFile(std::vector<TableEntry> const & entries, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("GNCT").form(version).form("PGNC");
		for (TableEntry const & entry : entries)
		{
			tree.form("GNCT").chunk("DATA").i8(entry.enabled, "enabled").end();
			appendTemplate(tree, entry);
			tree.form(entry.tag).form("0000").form("SSWA").chunk("0000").str(entry.windowName, "windowName").str(entry.context, "context").str(entry.objectTemplate, "objectTemplate").end().end().end().end();
			tree.end();
		}
		tree.end().end().end();
		return tree;
	}

	// Both kinds enabled, with texts that name them.
	inline std::vector<TableEntry> bothKinds()
	{
		TableEntry alpha;
		alpha.tag = "AAAB";
		alpha.text = "Alpha %COUNT%";
		TableEntry beta;
		beta.tag = "BBBA";
		beta.text = "Beta %COUNT%";
		return {alpha, beta};
	}

	// Notes the notices' events on a context in the log, and keeps the notices.
	class NoticeListener
	{
	public:
		explicit NoticeListener(std::shared_ptr<LocalEventContext> const & context) :
			m_context(context)
		{
			GameNotificationActivatedEvent::get().subscribe(*m_context, this, &NoticeListener::onActivated);
			GameNotificationDeactivatedEvent::get().subscribe(*m_context, this, &NoticeListener::onDeactivated);
		}

		~NoticeListener()
		{
			GameNotificationActivatedEvent::get().unsubscribe(*m_context, this, &NoticeListener::onActivated);
			GameNotificationDeactivatedEvent::get().unsubscribe(*m_context, this, &NoticeListener::onDeactivated);
		}

		NoticeListener(NoticeListener const &) = delete;
		NoticeListener & operator=(NoticeListener const &) = delete;

		std::vector<std::shared_ptr<GameNotification>> activated;
		std::vector<std::shared_ptr<GameNotification>> deactivated;

	private:
		void onActivated(std::shared_ptr<GameNotification> const & notification)
		{
			activated.push_back(notification);
			kindLog().push_back("activated " + notification->getText());
		}

		void onDeactivated(std::shared_ptr<GameNotification> const & notification)
		{
			deactivated.push_back(notification);
			kindLog().push_back("deactivated " + notification->getText());
		}

		std::shared_ptr<LocalEventContext> const m_context;
	};

	// Answers "GetAccountIdQuery" on a player object, as the session model does.
	class AccountAnswer
	{
	public:
		AccountAnswer(Object & player, UniqueId const & accountId) :
			m_player(player),
			m_accountId(accountId)
		{
			GetAccountIdQuery::get().subscribe(m_player, this, &AccountAnswer::answer);
		}

		~AccountAnswer()
		{
			GetAccountIdQuery::get().unsubscribe(m_player, this, &AccountAnswer::answer);
		}

		AccountAnswer(AccountAnswer const &) = delete;
		AccountAnswer & operator=(AccountAnswer const &) = delete;

	private:
		UniqueId const * answer() { return &m_accountId; }

		Object & m_player;
		UniqueId const m_accountId;
	};
}

#endif
