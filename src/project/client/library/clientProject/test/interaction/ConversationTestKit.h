#ifndef INCLUDED_ConversationTestKit_H
#define INCLUDED_ConversationTestKit_H

// Conversation templates (".cnv", "CVNP" "0008") written by hand from their layout, the
// object templates of characters that name them, and a log of the client effects played on
// objects; shared by the conversation property's and pop-up's tests.

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/DataFileBuilder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ConversationTestKit
{
	struct Line
	{
		int32_t id = 0;
		std::string text;
		std::string npcEvent;
		std::string playerEvent;
	};

	struct Conversation
	{
		std::string icon;
		std::string enterEvent;
		std::string leaveEvent;
		float overheadHeight = 2.0f;
		std::string focusHardpoint;
		std::vector<std::string> names;
		std::vector<Line> requests;
		std::vector<Line> responses;
	};

	inline void addLines(DataFileBuilder & tree, char const * const tag, std::vector<Line> const & lines)
	{
		tree.form(tag);
		for (Line const & line : lines)
			tree.form("DITM").form("0003").chunk("DATA").i32(line.id).str(line.text).str(line.npcEvent).str(line.playerEvent).end().end().end();
		tree.end();
	}

	inline std::string makeConversation(Conversation const & conversation)
	{
		DataFileBuilder tree;
		tree.form("CVNP").form("0008").chunk("DATA").i32(0).str(conversation.icon).str(conversation.enterEvent).str(conversation.leaveEvent).f32(conversation.overheadHeight)
			.str(conversation.focusHardpoint).end();
		tree.chunk("NAME");
		for (std::string const & name : conversation.names)
			tree.str(name);
		tree.end();
		addLines(tree, "NPCR", conversation.requests);
		addLines(tree, "PRSP", conversation.responses);
		tree.end().end();
		return tree.toIff();
	}

	// A blank page, for the kit's conversation pages: theirs have controls, whose factory the
	// session's tests do not install.
	inline std::string blankPage()
	{
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::closePage(page);
		return page.toXml();
	}

	// An object template whose property templates are those files, in order.
	inline std::string makeCharacterTemplate(std::vector<std::string> const & propertyFiles)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		for (std::string const & name : propertyFiles)
			tree.form("NAME").chunk("DATA").str(name).end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	// The sample's line 1 "Well met." with responses 1 "Farewell." and 2 "Tell me more.", each
	// with an effect event on both sides.
	inline Conversation makeSample()
	{
		Conversation conversation;
		conversation.names = {"Elder", "The Elder"};
		conversation.icon = "icon/elder.icn";
		conversation.enterEvent = "greet";
		conversation.leaveEvent = "wave";
		conversation.requests = {{1, "Well met.", "npc_talk", "player_listen"}};
		conversation.responses = {{1, "Farewell.", "npc_bow", "player_bow"}, {2, "Tell me more.", "npc_nod", "player_ask"}};
		return conversation;
	}

	// Each effect played on the objects it listens to: "object:event(context)", the event by
	// the CRC of the names it knows, the objects by their labels ("-" for no context).
	class EffectLog
	{
	public:
		EffectLog(std::vector<std::string> const & eventNames) : m_eventNames(eventNames) {}
		~EffectLog()
		{
			for (std::unique_ptr<Listener> const & listener : m_listeners)
				if (std::shared_ptr<Object> const object = listener->object.lock())
					PlayClientEffectEventEvent::get().unsubscribe(*object, listener.get(), &Listener::onPlay);
		}
		EffectLog(EffectLog const &) = delete;
		EffectLog & operator=(EffectLog const &) = delete;

		void listen(std::shared_ptr<Object> const & object, std::string const & label)
		{
			m_listeners.push_back(std::make_unique<Listener>(Listener{this, object, label}));
			PlayClientEffectEventEvent::get().subscribe(*object, m_listeners.back().get(), &Listener::onPlay);
		}

		std::vector<std::string> lines;

	private:
		struct Listener
		{
			EffectLog * log;
			std::weak_ptr<Object> object;
			std::string label;

			void onPlay(std::shared_ptr<Object> const & context, uint32_t const eventId) { log->record(*this, context, eventId); }
		};

		void record(Listener const & listener, std::shared_ptr<Object> const & context, uint32_t const eventId)
		{
			std::string event = std::to_string(eventId);
			for (std::string const & name : m_eventNames)
				if (Crc::calculate(name.c_str()) == eventId)
					event = name;
			std::string other = "-";
			for (std::unique_ptr<Listener> const & known : m_listeners)
				if (context && known->object.lock() == context)
					other = known->label;
			lines.push_back(listener.label + ":" + event + "(" + other + ")");
		}

		std::vector<std::string> m_eventNames;
		std::vector<std::unique_ptr<Listener>> m_listeners;
	};
}

#endif
