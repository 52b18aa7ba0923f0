#ifndef INCLUDED_TutorialTestKit_H
#define INCLUDED_TutorialTestKit_H

#include "shared/game/SessionEvents.h"
#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitorTemplate.h"
#include "shared/tutorial/CameraZoomedTutorialEventMonitorTemplate.h"
#include "shared/tutorial/TutorialGameEventTutorialEventMonitorTemplate.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/ZoneFlagEvents.h"
#include "shared/player/tutorial/TutorialEventMonitor.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplate.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"
#include "shared/player/tutorial/TutorialEvents.h"
#include "shared/player/tutorial/TutorialMessages.h"
#include "shared/player/tutorial/TutorialTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// The client's three tutorial event monitor kinds over the engine and a kit, and what a
// session's context hears and answers: the monitors' reports, the messages for the zone
// server, and the zone flags held.
namespace TutorialTestKit
{
	// One entry of a tutorial table written by hand: its monitor's form is FORM tag > CHUNK
	// "0000" > the value.
	struct EntryFile
	{
		std::string name;
		std::string zoneFlag;
		std::string tag;
		float amount = 0.0f;
		std::string context;
	};

	inline DataFileBuilder monitorBlock(std::string const & tag, float const amount, std::string const & context)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000");
		if (tag == "TGME")
			tree.str(context, "Context");
		else
			tree.f32(amount, tag == "CRBS" ? "Required Rotation (Degrees)" : "Required Zoom");
		tree.end().end();
		return tree;
	}

	inline DataFileBuilder makeTutorialTableTree(std::vector<EntryFile> const & entries)
	{
		DataFileBuilder tree;
		tree.form("TUTT").form("0001").form("TUTE");
		for (EntryFile const & entry : entries)
			tree.form("TUTE").form("0000").chunk("DATA").str(entry.name, "Name").str(entry.zoneFlag, "Prerequisite Zone Flag").end().form("TEMT").append(monitorBlock(entry.tag, entry.amount, entry.context)).end().end().end();
		tree.end().form("UICT").end().end().end();
		return tree;
	}

	inline std::string makeTutorialTable(std::vector<EntryFile> const & entries)
	{
		return makeTutorialTableTree(entries).toIff();
	}

	inline uint32 crcOf(std::string const & name)
	{
		return CrcString(name.c_str()).getCrc();
	}

	// The session's side: the zone flags it holds, the monitors that reported and the
	// entries' CRCs sent to the zone server.
	class SessionSide
	{
	public:
		explicit SessionSide(std::shared_ptr<LocalEventContext> const & context) :
			m_context(context)
		{
			HasZoneFlagQuery::get().subscribe(*m_context, this, &SessionSide::hasZoneFlag);
			TutorialEventOccurredEvent::get().subscribe(*m_context, this, &SessionSide::onReport);
			SendMessageToZoneServiceEvent::get().subscribe(*m_context, this, &SessionSide::onSend);
		}

		~SessionSide()
		{
			HasZoneFlagQuery::get().unsubscribe(*m_context, this, &SessionSide::hasZoneFlag);
			TutorialEventOccurredEvent::get().unsubscribe(*m_context, this, &SessionSide::onReport);
			SendMessageToZoneServiceEvent::get().unsubscribe(*m_context, this, &SessionSide::onSend);
		}

		SessionSide(SessionSide const &) = delete;
		SessionSide & operator=(SessionSide const &) = delete;

		// The reports and the messages since the last call.
		std::vector<TutorialEventMonitor const *> takeReports() { return std::exchange(m_reports, {}); }
		std::vector<uint32> takeSent() { return std::exchange(m_sent, {}); }

		std::set<uint32> heldFlags;

	private:
		bool hasZoneFlag(uint32 const flag) { return heldFlags.count(flag) != 0; }
		void onReport(std::shared_ptr<TutorialEventMonitor> const & monitor) { m_reports.push_back(monitor.get()); }

		void onSend(MessageBase const & message)
		{
			if (auto const * const occurred = dynamic_cast<TutorialEventOccurredMessage const *>(&message))
				m_sent.push_back(occurred->getEntryNameCrc());
		}

		std::shared_ptr<LocalEventContext> const m_context;
		std::vector<TutorialEventMonitor const *> m_reports;
		std::vector<uint32> m_sent;
	};

	// The engine over a kit, the factory with the three kinds as the client's set-up installs
	// them, and a session context; the tutorial table only when asked.
	class TutorialFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			TutorialEventMonitorTemplateFactory::install();
			CameraRotatedBySwipeTutorialEventMonitorTemplate::install();
			CameraZoomedTutorialEventMonitorTemplate::install();
			TutorialGameEventTutorialEventMonitorTemplate::install();
		}

		void TearDown() override
		{
			m_side.reset();
			m_context.reset();
			ExitChain::run();
		}

		void loadTable(std::string const & bytes)
		{
			m_kit.writeFile(TutorialTable::cms_fileName, bytes);
			if (!m_tableInstalled)
				TutorialTable::install();
			m_tableInstalled = true;
			TutorialTable::load();
		}

		// The warnings since the last call, without the place they were made.
		std::vector<std::string> takeWarnings()
		{
			std::vector<std::string> texts;
			for (std::string const & warning : m_errors->warnings)
				texts.push_back(warning.substr(warning.find("WARNING ") == std::string::npos ? 0 : warning.find("WARNING ") + 8));
			m_errors->warnings.clear();
			return texts;
		}

		static std::shared_ptr<TutorialEventMonitorTemplate const> read(std::string const & bytes)
		{
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("monitor", bytes.data(), static_cast<int32>(bytes.size()));
			return TutorialEventMonitorTemplateFactory::create(*reader);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		bool m_tableInstalled = false;
		std::shared_ptr<LocalEventContext> m_context = std::make_shared<LocalEventContext>();
		std::unique_ptr<SessionSide> m_side = std::make_unique<SessionSide>(m_context);
	};
}

#endif
