// Reads any bytes as "system/tutorial_table.xml", with the client's three tutorial event
// monitor kinds registered, through the ProjectInitializeChain as the loading window runs it,
// then runs a tutorial manager on it with every zone flag held: the player swipes, zooms and
// sends a tutorial game event, and the entries' flags are added and removed. A broken table
// may raise the readers' exceptions or the table's fatal reports, as the game's data errors
// do; whatever it holds, nothing else goes wrong: the zone server is told only of entries of
// the table, and nothing once every flag is removed.
#include "shared/game/SessionEvents.h"
#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitorTemplate.h"
#include "shared/tutorial/CameraZoomedTutorialEventMonitorTemplate.h"
#include "shared/tutorial/TutorialGameEventTutorialEventMonitorTemplate.h"
#include "shared/tutorial/TutorialManager.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/ZoneFlagEvents.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplate.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"
#include "shared/player/tutorial/TutorialMessages.h"
#include "shared/player/tutorial/TutorialTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"

#include "FuzzProjectChain.h"

#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TutorialTableFuzzNamespace
{
	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		getKit().installEngine();
		ProjectInitializeChain::install();
		TutorialEventMonitorTemplateFactory::install();
		CameraRotatedBySwipeTutorialEventMonitorTemplate::install();
		CameraZoomedTutorialEventMonitorTemplate::install();
		TutorialGameEventTutorialEventMonitorTemplate::install();
		TutorialTable::install();
		return true;
	}

	// The session's side: every flag held, the entries' CRCs told to the zone server kept.
	struct Session
	{
		Session() :
			context(std::make_shared<LocalEventContext>())
		{
			HasZoneFlagQuery::get().subscribe(*context, this, &Session::hasZoneFlag);
			SendMessageToZoneServiceEvent::get().subscribe(*context, this, &Session::onSend);
		}

		~Session()
		{
			HasZoneFlagQuery::get().unsubscribe(*context, this, &Session::hasZoneFlag);
			SendMessageToZoneServiceEvent::get().unsubscribe(*context, this, &Session::onSend);
		}

		bool hasZoneFlag(uint32) { return true; }

		void onSend(MessageBase const & message)
		{
			auto const * const occurred = dynamic_cast<TutorialEventOccurredMessage const *>(&message);
			FuzzFrameFeeder::check(occurred != nullptr);
			if (occurred)
				told.push_back(occurred->getEntryNameCrc());
		}

		void act()
		{
			CameraRotatedBySwipeEvent::get().fire(*context, 1000.0f);
			CameraZoomedEvent::get().fire(*context, -1.0e6f);
			for (std::shared_ptr<TutorialTable::Entry const> const & entry : TutorialTable::getEntries())
				if (auto const * const event = dynamic_cast<TutorialGameEventTutorialEventMonitorTemplate const *>(entry->eventMonitorTemplate.get()))
					TutorialGameEvent::fire(*context, event->getContext());
		}

		std::shared_ptr<LocalEventContext> const context;
		std::vector<uint32> told;
	};

	void runManager()
	{
		std::set<uint32> names;
		for (std::shared_ptr<TutorialTable::Entry const> const & entry : TutorialTable::getEntries())
		{
			FuzzFrameFeeder::check(entry->eventMonitorTemplate != nullptr);
			entry->eventMonitorTemplate->validate(entry->name);
			names.insert(entry->name.getCrc());
		}
		Session session;
		{
			TutorialManager manager(session.context);
			session.act();
			for (std::shared_ptr<TutorialTable::Entry const> const & entry : TutorialTable::getEntries())
				AddZoneFlagEvent::fire(*session.context, entry->prerequisiteZoneFlag.getCrc());
			session.act();
			for (uint32 const told : session.told)
				FuzzFrameFeeder::check(names.count(told) != 0);
			for (std::shared_ptr<TutorialTable::Entry const> const & entry : TutorialTable::getEntries())
				RemoveZoneFlagEvent::fire(*session.context, entry->prerequisiteZoneFlag.getCrc());
			session.told.clear();
			session.act();
			FuzzFrameFeeder::check(session.told.empty());
		}
		session.act();
		FuzzFrameFeeder::check(session.told.empty());
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace TutorialTableFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 4 * 1024 * 1024)
		return 0;

	getKit().writeFile(TutorialTable::cms_fileName, std::string(reinterpret_cast<char const *>(data), size));
	runProjectInitializeChainRefusingNothing();
	runManager();
	// The next input is read afresh.
	ResetChain::run();
	return 0;
}
