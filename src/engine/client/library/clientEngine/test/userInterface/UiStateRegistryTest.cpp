/*
 * Checks the process-wide UI state registry through its static calls: setting and reading state
 * indices, notifying listeners, saving and loading the persistent states, limiting nested changes,
 * and the affected-state lists that apply, collect and encode states. A Recorder appends
 * "name:state=index " to the fixture's log and may run an action inside the notification, so each
 * test compares one string against the expected sequence of notifications. openPreferences turns a
 * built tree into bytes and hands back a reader already inside the PREF form, which is where load
 * expects the registry's chunk. Each test removes the listeners it added before it ends.
 */
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace UiStateRegistryTestNamespace
{
	// Notes every change it hears, with its name; may run an action on each.
	class Recorder
	{
	public:
		// Holds the log by reference, so the log must outlive the recorder; every recorder of a
		// test shares the fixture's m_log so that their entries interleave in notification order.
		Recorder(char const * name, std::string & log) :
			m_name(name),
			m_log(log)
		{
		}

		// The entry is logged before the action runs, so any change the action makes is logged
		// after this one.
		void onChange(CrcString const & state, int32 index)
		{
			m_log += m_name + ":" + state.getStdString() + "=" + std::to_string(index) + " ";
			if (action)
				action(state, index);
		}

		// Listeners built by separate calls on the same recorder are treated as equal by
		// removeListener, so the tests remove a registration by building its listener again.
		UiStateRegistry::Listener listener()
		{
			return UiStateRegistry::Listener::make<Recorder, &Recorder::onChange>(this);
		}

		// Empty by default, so a recorder only logs; tests set it to act from inside a
		// notification.
		std::function<void(CrcString const &, int32)> action;

	private:
		std::string m_name;
		std::string & m_log;
	};

	// The registry's chunk as the preferences file holds it, inside a form of the test's.
	std::shared_ptr<DataFileReadInterface> openPreferences(DataFileBuilder const & tree, std::string & bytes)
	{
		// bytes belongs to the caller because the reader is opened over bytes.data(); the string
		// must stay alive and unchanged while the reader is used.
		bytes = tree.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/preferences.iff", bytes.data(), static_cast<int32>(bytes.size()));
		// Entering the test's PREF form leaves the reader at the registry's own chunk.
		reader->enterForm(makeTag("PREF"));
		return reader;
	}

	class UiStateRegistryTest : public ::testing::Test
	{
	protected:
		// Turns fatal reports into failures that EXPECT_FATAL can catch and keeps the warnings for
		// the nesting test to inspect.
		ScopedThrowingErrorHandler m_errors;
		std::string m_log;
	};
}

using namespace UiStateRegistryTestNamespace;

// second is registered twice and is called twice, in registration order: B, A, B. Setting "tab" to
// 2 again notifies nobody, and "unknown" set to 0 is no change either, since an absent state reads
// as 0.
TEST_F(UiStateRegistryTest, listenersHearOnlyRealChangesInTheOrderTheyRegistered)
{
	Recorder first("A", m_log);
	Recorder second("B", m_log);
	UiStateRegistry::addListener(second.listener());
	UiStateRegistry::addListener(first.listener());
	UiStateRegistry::addListener(second.listener());

	UiStateRegistry::setStateIndex(CrcString("tab"), 2);
	UiStateRegistry::setStateIndex(CrcString("tab"), 2);
	UiStateRegistry::setStateIndex(CrcString("unknown"), 0);
	EXPECT_EQ(m_log, "B:tab=2 A:tab=2 B:tab=2 ");
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab")), 2);

	// Removing takes the first equal registration; one that was never added changes nothing.
	UiStateRegistry::removeListener(second.listener());
	// stranger is never added, so removing its listener must leave the list as it was.
	Recorder stranger("S", m_log);
	UiStateRegistry::removeListener(stranger.listener());
	m_log.clear();
	UiStateRegistry::setStateIndex(CrcString("tab"), 0);
	// The earlier B registration is gone, so A now comes first and the later B follows.
	EXPECT_EQ(m_log, "A:tab=0 B:tab=0 ");
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab")), 0);

	// second was registered twice and only one was removed above, so it is removed again here.
	UiStateRegistry::removeListener(first.listener());
	UiStateRegistry::removeListener(second.listener());
}

// Setting 0 erases "tab" instead of storing 0; the negative index of "mode" is kept and saved.
TEST_F(UiStateRegistryTest, indexZeroErasesTheEntrySoNothingIsSaved)
{
	UiStateRegistry::setStateIndex(CrcString("tab"), 2);
	UiStateRegistry::setStateIndex(CrcString("tab"), 0);
	UiStateRegistry::setStateIndex(CrcString("mode"), -4);
	DataFileBuilderWriter writer;
	UiStateRegistry::save(writer);
	DataFileBuilder expected;
	// The registry chunk is version "0000": a name string then an int32 index for each state.
	expected.chunk("0000").str("mode", "control").i32(-4, "state").end();
	EXPECT_EQ(writer.getTree().describe(), expected.describe());
}

TEST_F(UiStateRegistryTest, saveAndLoadKeepOnlyPersistentNamesAndLoadingNotifiesNobody)
{
	// All five get index 3, but only "shop" and "tab" are saved: the names starting with '-' and
	// the one-character names are left out.
	for (char const * name : {"tab", "-transient", "x", "shop", "-"})
		UiStateRegistry::setStateIndex(CrcString(name), 3);
	DataFileBuilderWriter writer;
	UiStateRegistry::save(writer);
	// Map order: by CRC, then text.
	DataFileBuilder expected;
	expected.chunk("0000");
	// The expected order follows the CrcString comparison, worked out here rather than fixed,
	// because it depends on the CRC values.
	for (char const * name : CrcString("shop") < CrcString("tab") ? std::vector<char const *>{"shop", "tab"} : std::vector<char const *>{"tab", "shop"})
		expected.str(name, "control").i32(3, "state");
	expected.end();
	EXPECT_EQ(writer.getTree().describe(), expected.describe());

	// Registered before load so that any notification during load would show in the log.
	Recorder recorder("R", m_log);
	UiStateRegistry::addListener(recorder.listener());
	DataFileBuilder stored;
	// The stored chunk mixes a saved name, a '-' name, a one-character name, an explicit 0 and a
	// negative index.
	stored.form("PREF").chunk("0000")
		.str("tab", "control").i32(5, "state")
		.str("-hidden", "control").i32(1, "state")
		.str("y", "control").i32(2, "state")
		.str("zero", "control").i32(0, "state")
		.str("pane", "control").i32(-1, "state")
	.end().end();
	std::string bytes;
	std::shared_ptr<DataFileReadInterface> const reader = openPreferences(stored, bytes);
	UiStateRegistry::load(*reader);
	EXPECT_EQ(m_log, "");

	// Every earlier state is gone, transient ones too.
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab")), 5);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("pane")), -1);
	// A stored 0 reads back as 0 whether load keeps it or not.
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("zero")), 0);
	for (char const * name : {"shop", "-transient", "x", "-", "-hidden", "y"})
		EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString(name)), 0) << name;
	UiStateRegistry::removeListener(recorder.listener());

	DataFileBuilder version1;
	// A chunk tagged "0001" instead of "0000" is refused with a fatal report naming the tag.
	version1.form("PREF").chunk("0001").end().end();
	std::shared_ptr<DataFileReadInterface> const other = openPreferences(version1, bytes);
	EXPECT_FATAL(UiStateRegistry::load(*other), "unknown version tag 0001");
}

// killer is registered before doomed, so its action runs first and removes and deletes doomed in
// the middle of the notification, then registers late.
TEST_F(UiStateRegistryTest, aRegistrationRemovedDuringANotificationIsNotCalledAfterwards)
{
	std::unique_ptr<Recorder> doomed = std::make_unique<Recorder>("D", m_log);
	Recorder killer("K", m_log);
	Recorder late("L", m_log);
	killer.action = [&](CrcString const &, int32) {
		// A control destroyed by an earlier listener removes itself in its destructor.
		UiStateRegistry::removeListener(doomed->listener());
		doomed.reset();
		UiStateRegistry::addListener(late.listener());
	};
	UiStateRegistry::addListener(killer.listener());
	UiStateRegistry::addListener(doomed->listener());

	UiStateRegistry::setStateIndex(CrcString("tab"), 1);
	// doomed, removed during this change, is not called; late, added during it, is not called for
	// it either.
	EXPECT_EQ(m_log, "K:tab=1 ");
	// doomed is null by now, so running the action again would dereference it.
	killer.action = nullptr;
	m_log.clear();
	UiStateRegistry::setStateIndex(CrcString("tab"), 2);
	// late is called from the next change on, after killer.
	EXPECT_EQ(m_log, "K:tab=2 L:tab=2 ");
	UiStateRegistry::removeListener(killer.listener());
	UiStateRegistry::removeListener(late.listener());
}

// The scope registers its listener when built and removes it when destroyed, as the log below
// shows.
TEST_F(UiStateRegistryTest, aListenerScopeKeepsItsOwnerRegisteredForExactlyItsLifetime)
{
	// An owner as the controls hold it: the scope is its last member.
	struct Owner
	{
		// Members are built in declaration order, so recorder exists before scope registers it;
		// they are destroyed in reverse, so the registration ends before the recorder goes.
		Owner(char const * name, std::string & log) :
			recorder(name, log),
			scope(recorder.listener())
		{
		}

		Recorder recorder;
		UiStateRegistry::ListenerScope scope;
	};

	// The killer registers first, so a change reaches it before the doomed owner.
	Owner killer("K", m_log);
	std::unique_ptr<Owner> doomed = std::make_unique<Owner>("D", m_log);
	// Only index 2 destroys doomed, so changes 1 and 3 reach every owner.
	killer.recorder.action = [&](CrcString const &, int32 const index) {
		if (index == 2)
			doomed.reset();
	};

	UiStateRegistry::setStateIndex(CrcString("tab"), 1);
	{
		// brief registers last, so it is called after D, and its scope ends with the block.
		Owner const brief("B", m_log);
		UiStateRegistry::setStateIndex(CrcString("tab"), 3);
	}
	// brief is missing from the later changes because it no longer exists.
	EXPECT_EQ(m_log, "K:tab=1 D:tab=1 K:tab=3 D:tab=3 B:tab=3 ");

	m_log.clear();
	// K destroys doomed before its turn on 2, so D is not called; on 0 only K is left.
	UiStateRegistry::setStateIndex(CrcString("tab"), 2);
	UiStateRegistry::setStateIndex(CrcString("tab"), 0);
	EXPECT_EQ(doomed, nullptr);
	EXPECT_EQ(m_log, "K:tab=2 K:tab=0 ");
}

TEST_F(UiStateRegistryTest, listenersSettingStatesNestUpToALimitThenStopWithAWarning)
{
	Recorder chain("C", m_log);
	// Each notification sets the other state to index + 1, so ping 1 sets pong 2, which sets ping
	// 3, and so on until the registry refuses to go deeper.
	chain.action = [](CrcString const & state, int32 index) {
		// Sets the next state of a chain; "ping" and "pong" would toggle each other forever.
		if (state.getStdString() == "ping")
			UiStateRegistry::setStateIndex(CrcString("pong"), index + 1);
		else
			UiStateRegistry::setStateIndex(CrcString("ping"), index + 1);
	};
	UiStateRegistry::addListener(chain.listener());
	UiStateRegistry::setStateIndex(CrcString("ping"), 1);
	UiStateRegistry::removeListener(chain.listener());

	// The first change and the nested ones up to the limit ran: 1 to 32, turn about.
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("ping")), UiStateRegistry::cms_maximumNestedChanges - 1);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("pong")), UiStateRegistry::cms_maximumNestedChanges);
	// The whole chain produces just one warning, not one per refused change.
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining("UiStateRegistry::setStateIndex: states set more than 32 deep inside listeners"));

	// Once unwound, changes run again.
	UiStateRegistry::setStateIndex(CrcString("ping"), 100);
	// The depth count is back to zero once the outer call returns, so a plain change runs.
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("ping")), 100);
}

TEST_F(UiStateRegistryTest, affectedStateListsReadWriteEditApplyAndCollect)
{
	DataFileBuilder block;
	// "tab" appears twice; the list keeps both entries in file order.
	block.form("TEST").chunk("AFST")
		.str("tab", "state control name").i32(2, "state index")
		.str("mode", "state control name").i32(1, "state index")
		.str("tab", "state control name").i32(3, "state index")
	.end().end();
	// Read from the XML form, then written back and compared with the same tree, so the round trip
	// must keep every entry and its order.
	std::string const bytes = block.toXml();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/control.xml", bytes.data(), static_cast<int32>(bytes.size()));
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("AFST"));
	UiStateRegistry::AffectedStateList list;
	// A list that has read nothing is empty.
	EXPECT_TRUE(list.isEmpty());
	list.read(*reader);
	reader->exitChunk();
	EXPECT_FALSE(list.isEmpty());

	DataFileBuilderWriter writer;
	writer.insertForm(makeTag("TEST"));
	writer.insertChunk(makeTag("AFST"));
	list.write(writer);
	writer.exitChunk();
	writer.exitForm();
	EXPECT_EQ(writer.getTree().describe(), block.describe());

	Recorder recorder("R", m_log);
	UiStateRegistry::addListener(recorder.listener());
	// apply sets each entry in list order, so "tab" is notified at 2 and then at 3 and ends at 3.
	list.apply();
	EXPECT_EQ(m_log, "R:tab=2 R:mode=1 R:tab=3 ");
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab")), 3);
	UiStateRegistry::removeListener(recorder.listener());

	std::vector<UiStateRegistry::AffectedStateList::Reference> references;
	// collect appends one reference per entry, each tagged with the owner path it is given.
	list.collect(references, "root/tabs");
	ASSERT_EQ(references.size(), 3u);
	EXPECT_EQ(references[1].name.getStdString(), "mode");
	EXPECT_EQ(references[1].index, 1);
	EXPECT_EQ(references[1].ownerPath, "root/tabs");

	DataEncoder record;
	list.encode(record);
	UiStateRegistry::AffectedStateList decoded;
	// The encoded record restores all three entries in order.
	decoded.decode(record);
	references.clear();
	decoded.collect(references, "");
	ASSERT_EQ(references.size(), 3u);
	EXPECT_EQ(references[2].name.getStdString(), "tab");
	EXPECT_EQ(references[2].index, 3);

	// An element without a name is skipped; one without an index gets 0.
	DataEncoder named;
	named.setString("state control name", std::string("pane"));
	DataEncoder unnamed;
	unnamed.setInteger("state index", 4);
	DataEncoder edited;
	// decode replaces the earlier three entries, so only the named element remains.
	edited.setList("affected states", DataEncoder(), {named, unnamed});
	decoded.decode(edited);
	references.clear();
	decoded.collect(references, "");
	ASSERT_EQ(references.size(), 1u);
	EXPECT_EQ(references[0].name.getStdString(), "pane");
	EXPECT_EQ(references[0].index, 0);
}
