/*
 * Exercises the asset loader's queue of steps. Requests are added at the back or the front and run
 * one per processNextRequest call, from the front. A step stays at the front while its process
 * answers false. Fetches read a name from a data reader when queued and fill a template pointer
 * when run. ScriptedRequest logs every run into the fixture's m_log, so tests check the log, the
 * pending count, the front step's caption and priority, and the completion ratio, which is steps
 * done over every step ever added.
 */
#include "shared/utility/AssetLoader.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace AssetLoaderTestNamespace
{
	// A step whose answers, caption and priority the test chooses; every run is logged.
	class ScriptedRequest : public AssetLoader::AssetRequest
	{
	public:
		// The default answer finishes the step on its first run. The log is held by reference, so
		// it must outlive the request, as the fixture's m_log outlives every loader built in a
		// test body.
		ScriptedRequest(std::string const & caption, std::vector<std::string> & log, std::function<bool()> const & answer = [] { return true; }, bool priority = false) :
			m_caption(caption),
			m_log(log),
			m_answer(answer),
			m_priority(priority)
		{
		}

		bool process() override
		{
			// Logging comes before the answer, so a run that answers false still shows in the log.
			// An answer that queues more requests does so after this run is recorded.
			m_log.push_back(m_caption);
			return m_answer();
		}

		std::string const & getCaption() const override
		{
			return m_caption;
		}

		bool hasPriorityCaption() const override
		{
			return m_priority;
		}

	private:
		std::string const m_caption;
		std::vector<std::string> & m_log;
		std::function<bool()> const m_answer;
		bool const m_priority;
	};

	// A 2-D sound without samples.
	std::string soundFile()
	{
		DataFileBuilder tree;
		// SetUp writes this under "sound/bell.snd", so every fetch of that name in these tests
		// finds a real template.
		tree.form("SNDT").form("0002").chunk("TYPE").i8(0).i8(0).i8(0).f32(1.0f).f32(10.0f).end().end().end();
		return tree.toIff();
	}

	// A reader positioned before the given names.
	std::shared_ptr<DataFileReadInterface> namesReader(std::vector<std::string> const & names)
	{
		DataFileBuilder tree;
		tree.form("TEST").chunk("NAME");
		for (std::string const & name : names)
			tree.str(name);
		tree.end().end();
		std::string const bytes = tree.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("names", bytes.data(), static_cast<int32>(bytes.size()));
		// Entering the form and chunk leaves the reader at the first string, so successive fetches
		// on one reader take the names in order. With no names, the first read has nothing to
		// take, which the last test expects to throw.
		reader->enterForm(makeTag("TEST"));
		reader->enterChunk(makeTag("NAME"));
		return reader;
	}

	class AssetLoaderTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			m_kit.writeFile("sound/bell.snd", soundFile());
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		std::shared_ptr<ScriptedRequest> request(std::string const & caption, std::function<bool()> const & answer = [] { return true; })
		{
			return std::make_shared<ScriptedRequest>(caption, m_log, answer);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::vector<std::string> m_log;
	};
}

using namespace AssetLoaderTestNamespace;

TEST_F(AssetLoaderTest, aNewLoaderHasNothingPendingAndIsComplete)
{
	AssetLoader loader;
	EXPECT_EQ(loader.getNumberOfPendingRequests(), 0);
	// An empty loader reports 1, not 0 over 0.
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f);
	EXPECT_EQ(loader.getCaption(), "");
	EXPECT_FALSE(loader.hasPriorityCaption());
	// Outside what callers do, and harmless.
	loader.processNextRequest();
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f);
}

TEST_F(AssetLoaderTest, theRatioCountsEveryRequestEverAddedAndSubRequestsRunNextLastAddedFirst)
{
	AssetLoader plain;
	for (char const * const name : {"a", "b", "c", "d"})
		plain.addRequest(request(name));
	plain.processNextRequest();
	EXPECT_EQ(plain.getCompletionRatio(), 0.25f);
	m_log.clear();

	AssetLoader loader;
	loader.addRequest(request("expand", [&] {
		// Each sub-request goes in front of the one before it, so sub 1 ends up ahead of sub 0,
		// and both ahead of b.
		loader.addRequestToFront(request("sub 0"));
		loader.addRequestToFront(request("sub 1"));
		return true;
	}));
	for (char const * const name : {"b", "c", "d"})
		loader.addRequest(request(name));
	EXPECT_EQ(loader.getCaption(), "expand");
	loader.processNextRequest();
	EXPECT_EQ(loader.getNumberOfPendingRequests(), 5);
	// Four were added and expand added two more, so six were ever added; one is done, giving 1/6
	// with five pending.
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f / 6.0f);
	EXPECT_EQ(loader.getCaption(), "sub 1");
	while (loader.getNumberOfPendingRequests() > 0)
		loader.processNextRequest();
	EXPECT_EQ(m_log, (std::vector<std::string>{"expand", "sub 1", "sub 0", "b", "c", "d"}));
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f);
}

TEST_F(AssetLoaderTest, aRequestThatIsNotDoneStaysAtTheFrontAndCountsOnce)
{
	AssetLoader loader;
	int calls = 0;
	// Answers true only on its third call, and has a priority caption.
	loader.addRequest(std::make_shared<ScriptedRequest>("waiting", m_log, [&] { return ++calls == 3; }, true));
	loader.addRequest(request("behind"));
	for (int i = 0; i < 2; ++i)
	{
		loader.processNextRequest();
		EXPECT_EQ(loader.getCaption(), "waiting");
		EXPECT_TRUE(loader.hasPriorityCaption());
		// Neither unfinished run counts: 0 of 2.
		EXPECT_EQ(loader.getCompletionRatio(), 0.0f);
	}
	loader.processNextRequest();
	EXPECT_EQ(calls, 3);
	EXPECT_EQ(loader.getCaption(), "behind");
	EXPECT_FALSE(loader.hasPriorityCaption());
	// Counted once when finished: 1 of 2. The caption and priority now come from behind.
	EXPECT_EQ(loader.getCompletionRatio(), 0.5f);
}

TEST_F(AssetLoaderTest, aFetchReadsItsNameWhenQueuedAndFillsItsDestinationWhenRun)
{
	std::shared_ptr<DataFileReadInterface> const reader = namesReader({"sound/bell.snd", "", "after"});
	AssetLoader loader;
	std::shared_ptr<SoundTemplate const> bell;
	std::shared_ptr<SoundTemplate const> const kept = SoundTemplateList::fetch(CrcString("sound/bell.snd"));
	std::shared_ptr<SoundTemplate const> untouched = kept;
	// Each fetch reads its name at once: bell takes the first, untouched takes the empty second,
	// and after is left for the reader.
	loader.fetch(bell, *reader);
	loader.fetch(untouched, *reader);
	std::string after;
	reader->readString(after);
	EXPECT_EQ(after, "after");
	EXPECT_EQ(loader.getCaption(), "sound/bell.snd");
	// Nothing is filled until the fetch runs, and a queued fetch's caption is its name.
	EXPECT_EQ(bell, nullptr);

	loader.processNextRequest();
	// The loader fills in the same template the list hands out for the name.
	EXPECT_EQ(bell, kept);
	EXPECT_EQ(loader.getCaption(), "");
	loader.processNextRequest();
	// A fetch of the empty name leaves its destination as it was.
	EXPECT_EQ(untouched, kept);
	EXPECT_EQ(loader.getNumberOfPendingRequests(), 0);
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f);
}

TEST_F(AssetLoaderTest, aDestroyedLoaderRunsNothingItHeld)
{
	std::shared_ptr<SoundTemplate const> bell;
	{
		AssetLoader loader;
		loader.addRequest(request("never"));
		// The reader is a temporary that dies at the end of this statement; fetch has read its
		// name by then.
		loader.fetch(bell, *namesReader({"sound/bell.snd"}));
	}
	EXPECT_TRUE(m_log.empty());
	EXPECT_EQ(bell, nullptr);
}

TEST_F(AssetLoaderTest, aFetchWhoseRecordIsGoneFillsNothing)
{
	struct Record
	{
		std::shared_ptr<SoundTemplate const> sound;
	};
	AssetLoader loader;
	std::shared_ptr<Record> alive = std::make_shared<Record>();
	// Apart from its control block, so that its memory goes with it.
	std::shared_ptr<Record> gone(new Record);
	// The third argument is the record holding the destination; the fetch for gone must not write
	// once that record is released.
	loader.fetch(alive->sound, *namesReader({"sound/bell.snd"}), alive);
	loader.fetch(gone->sound, *namesReader({"sound/bell.snd"}), gone);
	gone.reset();
	loader.processNextRequest();
	// Writing through the dead record's field is what the sanitizer build would catch.
	loader.processNextRequest();
	EXPECT_NE(alive->sound, nullptr);
	// The skipped fetch still counts as done, so the ratio reaches 1.
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f);
}

TEST_F(AssetLoaderTest, theOrderHoldsWhileTheQueueGrowsAndWrapsAround)
{
	// Requests at both ends and fetches at the back, beside a model of the queue; after
	// some have run, as many again, so that the queue grows with its front inside it.
	int const fetches = 30;
	// One name per fetch: add(30) and add(60) queue 10 and 20 fetches, 30 in all, each reading the
	// next name.
	std::shared_ptr<DataFileReadInterface> const reader = namesReader(std::vector<std::string>(fetches, "sound/bell.snd"));
	std::vector<std::shared_ptr<SoundTemplate const>> destinations(fetches);
	std::deque<std::string> model;
	AssetLoader loader;
	int fetched = 0;
	auto const add = [&](int const count) {
		for (int i = 0; i < count; ++i)
		{
			std::string const caption = "request " + std::to_string(model.size()) + "." + std::to_string(i);
			// Of each three, one goes to the front, one is a fetch at the back and one is a
			// request at the back.
			if (i % 3 == 0)
			{
				loader.addRequestToFront(request(caption));
				model.push_front(caption);
			}
			else if (i % 3 == 1)
			{
				loader.fetch(destinations[fetched], *reader);
				model.push_back("fetch " + std::to_string(fetched++));
			}
			else
			{
				loader.addRequest(request(caption));
				model.push_back(caption);
			}
		}
	};
	// Runs the front and names what ran: the request logged, or the fetch that filled.
	auto const runFront = [&] {
		// A copy of the destinations taken before the run shows which fetch filled, since a filled
		// one changes from null.
		std::vector<std::shared_ptr<SoundTemplate const>> const before = destinations;
		size_t const logged = m_log.size();
		loader.processNextRequest();
		if (m_log.size() > logged)
			return m_log.back();
		for (int i = 0; i < fetched; ++i)
			if (destinations[i] != before[i])
				return "fetch " + std::to_string(i);
		return std::string("nothing");
	};

	add(30);
	for (int i = 0; i < 7; ++i)
	{
		EXPECT_EQ(runFront(), model.front());
		model.pop_front();
	}
	add(60);
	EXPECT_EQ(fetched, fetches);
	// Seven have run of the 30 + 60 added: 7 / 90.
	EXPECT_EQ(loader.getCompletionRatio(), 7.0f / 90.0f);
	while (!model.empty())
	{
		ASSERT_EQ(loader.getNumberOfPendingRequests(), static_cast<int32>(model.size()));
		bool const isFetch = model.front().rfind("fetch ", 0) == 0;
		// A fetch's caption is the name it read, not the model's label.
		EXPECT_EQ(loader.getCaption(), isFetch ? "sound/bell.snd" : model.front());
		EXPECT_EQ(runFront(), model.front());
		model.pop_front();
	}
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f);
	for (std::shared_ptr<SoundTemplate const> const & destination : destinations)
		EXPECT_NE(destination, nullptr);
}

TEST_F(AssetLoaderTest, aRequestThatExpandsAndIsNotDoneRunsAgainBeforeItsSubRequests)
{
	AssetLoader loader;
	int runs = 0;
	// The first run queues twenty sub-requests at the front and answers false; the second run
	// answers true.
	loader.addRequest(request("expand", [&] {
		if (++runs > 1)
			return true;
		for (int i = 0; i < 20; ++i)
			loader.addRequestToFront(request("sub " + std::to_string(i)));
		return false;
	}));
	loader.addRequest(request("behind"));
	while (loader.getNumberOfPendingRequests() > 0)
		loader.processNextRequest();
	// Being unfinished, expand stays ahead of the subs it just queued. The subs then run last
	// queued first, 19 down to 0.
	std::vector<std::string> expected{"expand", "expand"};
	for (int i = 19; i >= 0; --i)
		expected.push_back("sub " + std::to_string(i));
	expected.push_back("behind");
	EXPECT_EQ(m_log, expected);
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f);
}

TEST_F(AssetLoaderTest, aNameThatCannotBeReadQueuesNothing)
{
	AssetLoader loader;
	std::shared_ptr<SoundTemplate const> bell;
	// The reader has no name to give, so fetch throws before queuing anything.
	EXPECT_THROW(loader.fetch(bell, *namesReader({})), FormatErrorException);
	EXPECT_EQ(loader.getNumberOfPendingRequests(), 0);
	EXPECT_EQ(loader.getCompletionRatio(), 1.0f);
	// The slot the fetch would have taken serves the next request as a request.
	loader.addRequest(request("next"));
	EXPECT_EQ(loader.getCaption(), "next");
	loader.processNextRequest();
	EXPECT_EQ(m_log, std::vector<std::string>{"next"});
	EXPECT_EQ(bell, nullptr);
}
