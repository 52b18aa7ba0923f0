/*
 * Defines a tutorial monitor kind used only by tests. PokeMonitorTemplate binds itself to the
 * template factory under tag "TPOK", reads and writes its single count, and builds PokeMonitor
 * instances tied to an owner. Each PokeMonitor subscribes to PokeEvent on its owner when it is
 * built and unsubscribes when it is destroyed, so it listens exactly as long as it lives. The
 * factory must be installed before install is called. install also queues remove on the exit
 * chain, so running that chain unbinds the tag.
 */
#ifndef INCLUDED_TutorialMonitorTestKind_H
#define INCLUDED_TutorialMonitorTestKind_H

#include "shared/core/ChunkForm.h"
#include "shared/player/tutorial/TutorialEventMonitor.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplate.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/event/Event.h"

#include <memory>

// A tutorial event monitor kind of the tests' own (the client's kinds come with their
// subsystem): it counts "TutorialTestPokeEvent" on its owner and reports each time the count
// reaches the template's number, starting again from 0.
//
//   FORM "TPOK" > CHUNK "0000": int32 "count", 1 by default
namespace TutorialMonitorTestKind
{
	struct PokeEvent
	{
		// A function-local static builds the event type on first use, and every caller shares that
		// one instance, so subscribers and firers meet on the same event.
		static EventType<> const & get()
		{
			static EventType<> const s_event("TutorialTestPokeEvent");
			return s_event;
		}
	};

	class PokeMonitorTemplate : public TutorialEventMonitorTemplate
	{
	public:
		static constexpr char const * cms_displayName = "Poked Test Event";

		static Tag tag()
		{
			return makeTag("TPOK");
		}

		static void install()
		{
			// Binds both a default creator and a file creator; the factory test shows that a null
			// file creator is fatal.
			TutorialEventMonitorTemplateFactory::registerTemplate(tag(), cms_displayName, &defaultCreate<PokeMonitorTemplate>, &fileCreate<PokeMonitorTemplate>);
			// Queues the unbinding so the exit chain drops the tag and name; otherwise they stay
			// bound after the chain runs.
			ExitChain::add(&remove, "PokeMonitorTemplate");
		}

		static void remove()
		{
			TutorialEventMonitorTemplateFactory::unregisterTemplate(tag(), cms_displayName);
		}

		PokeMonitorTemplate() = default;

		// Reads FORM "TPOK" > CHUNK "0000". The enter/exit pair leaves the reader just past the
		// form, so whatever encloses it can go on reading.
		explicit PokeMonitorTemplate(DataFileReadInterface & reader)
		{
			ChunkForm::enter(reader, tag(), makeTag("0000"));
			count = reader.readInt32();
			ChunkForm::exit(reader);
		}

		// Only warns and never refuses the load. With a count of 0, onPoke's first increment makes
		// 1 >= 0, so such a monitor reports on every poke, the same as a count of 1.
		void validate(CrcString const & ownerName) const override
		{
			WARNING(count < 1, ("%s pokes %d times", ownerName.getString(), count));
		}

		// Writes the same layout the reading constructor expects, so a written template reads back
		// unchanged.
		void write(DataFileWriteInterface & writer) const override
		{
			ChunkForm::insert(writer, tag(), makeTag("0000"));
			writer.writeInt32(count, "count");
			ChunkForm::exit(writer);
		}

		void encodeData(DataEncoder & encoder) const override { encoder.setInteger("count", count); }
		void decodeData(DataEncoder const & encoder) override { encoder.getInteger("count", count); }
		char const * getName() const override { return cms_displayName; }
		std::shared_ptr<TutorialEventMonitor> createMonitor(std::shared_ptr<EventContextOwner> const & owner) const override;

		// The default of 1 makes a default-built template report on every poke.
		int count = 1;
	};

	class PokeMonitor : public TutorialEventMonitor
	{
	public:
		// Copies the count when the monitor is built, so later edits to the template's count do
		// not change a live monitor.
		PokeMonitor(std::shared_ptr<PokeMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner) :
			TutorialEventMonitor(monitorTemplate, owner),
			m_count(monitorTemplate->count)
		{
			// Dereferences the owner, so createMonitor needs a non-null owner; the matching
			// unsubscribe is in the destructor.
			PokeEvent::get().subscribe(*getOwner(), this, &PokeMonitor::onPoke);
		}

		~PokeMonitor() override
		{
			PokeEvent::get().unsubscribe(*getOwner(), this, &PokeMonitor::onPoke);
		}

	private:
		void onPoke()
		{
			// With a count of 2 and five pokes, m_seen goes 1, 2 (report, back to 0), 1, 2
			// (report, back to 0), 1. That gives two reports, as the table test expects.
			if (++m_seen >= m_count)
			{
				m_seen = 0;
				report();
			}
		}

		int const m_count;
		int m_seen = 0;
	};

	inline std::shared_ptr<TutorialEventMonitor> PokeMonitorTemplate::createMonitor(std::shared_ptr<EventContextOwner> const & owner) const
	{
		// shared_from_this needs the template to be owned by a shared_ptr. The cast gives back the
		// derived type so the monitor can read count, and the monitor's pointer keeps the template
		// alive.
		return std::make_shared<PokeMonitor>(std::static_pointer_cast<PokeMonitorTemplate const>(shared_from_this()), owner);
	}
}

#endif
