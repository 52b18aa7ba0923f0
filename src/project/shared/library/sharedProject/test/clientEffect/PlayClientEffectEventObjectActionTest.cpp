// The client-effect event action: its form read from bytes laid out by hand and written back,
// its editor choices from the client-effect event table, its validation and its registration
// by the game library's set-up.
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"
#include "shared/core/SetupSharedProject.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/EventNameTableBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace PlayClientEffectEventObjectActionTestNamespace
{
	// Builds a "PCEE" form with one chunk named by the given version, holding a single string
	// field named "cef". The tests use "0000" as the version that reads and "0001" as one that is
	// rejected.
	DataFileBuilder actionForm(char const * const version, char const * const name)
	{
		DataFileBuilder tree;
		tree.form("PCEE").chunk(version).str(name, "cef").end().end();
		return tree;
	}

	// Set-up order matters here. The event table file is written before InitializeChain::run, so
	// the table reads exactly "boom" and "spark". The action is installed afterwards, so that
	// read() can find the "PCEE" kind in the factory.
	class PlayClientEffectEventObjectActionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			m_kit.writeFile(ClientEffectEventTable::cms_fileName, makeEventNameTableFile("CEVT", "0000", {"boom", "spark"}, {}).toIff());
			InitializeChain::run();
			PlayClientEffectEventObjectAction::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Opens the bytes as an in-memory file under the path "object/actions.iff". The factory
		// then chooses the action type from the form's tag.
		std::shared_ptr<ObjectAction const> read(std::string const & bytes)
		{
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/actions.iff", bytes.data(), static_cast<int32>(bytes.size()));
			return ObjectActionFactory::create(*reader);
		}

		// Declared before m_kit, so it is constructed first and destroyed last, after the kit's
		// own teardown.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace PlayClientEffectEventObjectActionTestNamespace;

// Each encoding is read back, and the written tree must match the original in both IFF and XML. So
// write has to reproduce the tag, the version "0000" and the field name "cef".
TEST_F(PlayClientEffectEventObjectActionTest, theFormReadsAndWritesBackToTheSameBytes)
{
	DataFileBuilder const form = actionForm("0000", "boom");
	for (std::string const & bytes : {form.toIff(), form.toXml()})
	{
		std::shared_ptr<ObjectAction const> const action = read(bytes);
		ASSERT_TRUE(action);
		EXPECT_EQ(action->getTag(), makeTag("PCEE"));
		EXPECT_STREQ(action->getName(), "PlayClientEffectEventObjectAction");
		EXPECT_EQ(action->describe(), "PlayClientEffectEventObjectAction boom");
		DataFileBuilderWriter writer;
		action->write(writer);
		EXPECT_EQ(writer.getTree().toIff(), form.toIff());
		EXPECT_EQ(writer.getTree().toXml(), form.toXml());
		// The XML must carry the field name "cef", the same key the editor selection uses below.
		EXPECT_NE(form.toXml().find("name=\"cef\""), std::string::npos) << form.toXml();
	}

	// Performing does nothing.
	Object object;
	read(form.toIff())->perform(object);
	EXPECT_TRUE(m_errors.warnings().empty());

	// Only version "0000" is read; a form with "0001" ends in a FatalReport.
	EXPECT_THROW(read(actionForm("0001", "boom").toIff()), FatalReport);
}

// Validation checks the name against the event table, and the editor offers the table's names as
// choices.
TEST_F(PlayClientEffectEventObjectActionTest, validationAndTheEditorUseTheEventTable)
{
	PlayClientEffectEventObjectAction const known(CrcString("boom"));
	// Default-constructed with an empty event name, which validates without a warning, just as a
	// known name does.
	PlayClientEffectEventObjectAction const empty;
	PlayClientEffectEventObjectAction const unknown(CrcString("fizzle"));
	known.validate(CrcString("object/owner.obt"), nullptr);
	empty.validate(CrcString("object/owner.obt"), nullptr);
	EXPECT_TRUE(m_errors.warnings().empty());
	// The one warning starts with the owner path passed as the first argument, followed by the
	// unknown name in quotes.
	unknown.validate(CrcString("object/owner.obt"), nullptr);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("object/owner.obt: unknown client effect event 'fizzle'"), std::string::npos) << m_errors.warnings()[0];

	DataEncoder encoder;
	// Encoding under "cef" lists every name in the table, both "boom" and "spark", and marks the
	// action's own name, "spark", as the selection.
	PlayClientEffectEventObjectAction(CrcString("spark")).encodeData(encoder, nullptr);
	std::string const text = DataEncoderText::describe(encoder);
	EXPECT_NE(text.find("boom"), std::string::npos) << text;
	EXPECT_NE(text.find("spark"), std::string::npos) << text;
	CrcString selected;
	ASSERT_TRUE(encoder.getStringSelection("cef", selected));
	EXPECT_EQ(selected.getStdString(), "spark");

	// Stands in for an editor choosing "boom" from the table's list. decodeData then copies the
	// selected name into the action.
	encoder.setStringSelection("cef", ClientEffectEventTable::getEvents(), CrcString("boom"));
	PlayClientEffectEventObjectAction decoded;
	decoded.decodeData(encoder, nullptr);
	EXPECT_EQ(decoded.getEventName().getStdString(), "boom");
}

// This test has no fixture, so only the engine is installed at first and "PCEE" is unknown.
// SetupSharedProject::install registers it, and SetupSharedEngine::remove takes the registration
// away again.
TEST(PlayClientEffectEventObjectActionSetup, theSetUpRegistersTheKindAndTheExitChainUnregistersIt)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	EXPECT_FALSE(ObjectActionFactory::isRegistered(makeTag("PCEE")));
	SetupSharedProject::install();
	EXPECT_TRUE(ObjectActionFactory::isRegistered(makeTag("PCEE")));
	SetupSharedEngine::remove();
	EXPECT_FALSE(ObjectActionFactory::isRegistered(makeTag("PCEE")));
}

// Writes the action's fuzz target seeds into QM_WRITE_CLIENT_EFFECT_ACTION_CORPUS.
TEST(PlayClientEffectEventActionFuzzCorpus, writeSeeds)
{
	// The variable names the output directory. When it is unset the test is skipped, so ordinary
	// runs write no files.
	char const * const directory = getenv("QM_WRITE_CLIENT_EFFECT_ACTION_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CLIENT_EFFECT_ACTION_CORPUS not set";
	// The seeds cover both paths: forms the reader accepts in both encodings, an empty name, and
	// the rejected version "0001".
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"boom", actionForm("0000", "boom").toIff()},
		{"boom-xml", actionForm("0000", "boom").toXml()},
		{"empty", actionForm("0000", "").toIff()},
		{"version-0001", actionForm("0001", "boom").toIff()},
	};
	// Receives the path the write could not create, and is printed when the write reports failure.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
