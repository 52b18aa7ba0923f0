// Trigger templates read from every version written by hand, their check against the object
// template holding them, the object made without a trigger property, and the reload that
// reads the responses afresh.
#include "../spawning/GameTemplateTestKit.h"

#include "shared/player/IntendedForPlayerPropertyTemplate.h"

#include <sstream>

using namespace GameTemplateTestKit;

namespace TriggerPropertyTemplateTestNamespace
{
	// Both the in-memory read and the kit file that reload reads use this name.
	char const * const cs_triggerName = "property/trigger/gate.trp";

	// An object-template prerequisite, which warns when its template is missing.
	DataFileBuilder prerequisiteList(char const * const objectTemplate)
	{
		DataFileBuilder tree;
		tree.form("PRQL").form("OBTP").chunk("0000").str(objectTemplate).end().end().end();
		return tree;
	}

	// A spawner action, which warns when its spawner template is missing.
	DataFileBuilder actionList(char const * const obt)
	{
		DataFileBuilder tree;
		// One "SPDA" action whose last value is the spawner template name.
		tree.form("ACTL").form("SPDA").chunk("0000").i32(0).i32(1).f32(10.0f).str(obt).end().end().end();
		return tree;
	}

	// Each response "r<n>" holds, as the version lays them out, the lists named b and t after
	// their blocks: prerequisites "pb<n>.obt"/"pt<n>.obt", actions "ab<n>.obt"/"at<n>.obt".
	DataFileBuilder trigger(char const * const version, int const responses, bool const attemptToUse = false)
	{
		// std::stoi turns "0004" into 4; "0005" becomes 5, takes every branch for 4 and up, and is
		// left for the reader to reject.
		int const number = std::stoi(version);
		DataFileBuilder tree;
		// A text, then three floats; describe prints the first two as a vector and the third
		// alone, as "1,2 3".
		tree.form("TRIP").form(version).chunk("DATA").str("gate text").f32(1.0f).f32(2.0f).f32(3.0f);
		// Versions 3 and up add a flag and an integer (1 and -4); versions 4 and up also add the
		// attempt-to-use byte.
		if (number >= 3)
			tree.i8(1).i32(-4);
		if (number >= 4)
			tree.i8(attemptToUse ? 1 : 0);
		tree.end();
		for (int response = 0; response < responses; ++response)
		{
			std::string const n = std::to_string(response);
			tree.form("RESP").chunk("DATA").str("r" + n).end();
			// Version 0 has one bare prerequisite list and one bare action list, which fill the b
			// lists and leave the t lists empty ("1010"). Version 1 has four bare lists in b, t,
			// b, t order. From version 2 on, each list sits inside its own named form.
			if (number == 0)
				tree.append(prerequisiteList(("pb" + n + ".obt").c_str())).append(actionList(("ab" + n + ".obt").c_str()));
			else if (number == 1)
				tree.append(prerequisiteList(("pb" + n + ".obt").c_str())).append(prerequisiteList(("pt" + n + ".obt").c_str()))
					.append(actionList(("ab" + n + ".obt").c_str())).append(actionList(("at" + n + ".obt").c_str()));
			else
			{
				tree.form("BPRE").append(prerequisiteList(("pb" + n + ".obt").c_str())).end();
				tree.form("TPRE").append(prerequisiteList(("pt" + n + ".obt").c_str())).end();
				tree.form("BACT").append(actionList(("ab" + n + ".obt").c_str())).end();
				tree.form("TACT").append(actionList(("at" + n + ".obt").c_str())).end();
			}
			// Closes "RESP"; the responses follow one another inside the version form.
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	std::shared_ptr<TriggerPropertyTemplate> read(DataFileBuilder const & tree)
	{
		// This reads the given bytes from memory, while reload reads the kit file of the same
		// name.
		return std::make_shared<TriggerPropertyTemplate>(CrcString(cs_triggerName), *open(cs_triggerName, tree.toIff()));
	}

	std::string describe(TriggerPropertyTemplate const & trigger)
	{
		std::ostringstream out;
		out << "'" << trigger.getDataText() << "' " << trigger.getDataVector().x << "," << trigger.getDataVector().y << " " << trigger.getDataFloat() << " "
			<< trigger.getDataFlag() << " " << trigger.getDataInteger() << " use " << trigger.getAttemptToUse();
		for (TriggerPropertyTemplate::TriggerResponse const & response : trigger.getResponses())
			out << " " << response.name << " " << response.bprePrerequisites.size() << response.tprePrerequisites.size() << response.bactActions.size()
				<< response.tactActions.size();
		return out.str();
	}

	class TriggerPropertyTemplateTest : public GameTemplateTest
	{
	};
}

using namespace TriggerPropertyTemplateTestNamespace;

TEST_F(TriggerPropertyTemplateTest, everyVersionReadsItsValuesAndResponses)
{
	struct Case
	{
		char const * version;
		std::string expected;
	};
	Case const cases[] = {
		{"0000", "'gate text' 1,2 3 0 0 use 0 r0 1010"},
		{"0001", "'gate text' 1,2 3 0 0 use 0 r0 1111 r1 1111"},
		{"0002", "'gate text' 1,2 3 0 0 use 0 r0 1111 r1 1111"},
		{"0003", "'gate text' 1,2 3 1 -4 use 0 r0 1111 r1 1111"},
		{"0004", "'gate text' 1,2 3 1 -4 use 1 r0 1111 r1 1111"},
	};
	for (Case const & c : cases)
		EXPECT_EQ(describe(*read(trigger(c.version, c.version == std::string("0000") ? 1 : 2, true))), c.expected) << c.version;

	// No response at all.
	EXPECT_EQ(describe(*read(trigger("0004", 0))), "'gate text' 1,2 3 1 -4 use 0");
	EXPECT_FATAL(read(trigger("0005", 0)), "unknown version tag 0005");
}

TEST_F(TriggerPropertyTemplateTest, fromVersion0002EveryListFormIsRequiredButMayBeEmpty)
{
	DataFileBuilder emptyLists;
	// A "0002" chunk has neither the flag and integer nor the attempt-to-use byte.
	emptyLists.form("TRIP").form("0002").chunk("DATA").str("").f32(0.0f).f32(0.0f).f32(1.0f).end();
	// Every list form may be empty, giving "0000" for the response.
	emptyLists.form("RESP").chunk("DATA").str("r").end().form("BPRE").end().form("TPRE").end().form("BACT").end().form("TACT").end().end();
	emptyLists.end().end();
	EXPECT_EQ(describe(*read(emptyLists)), "'' 0,0 1 0 0 use 0 r 0000");

	DataFileBuilder withoutTpre;
	withoutTpre.form("TRIP").form("0002").chunk("DATA").str("").f32(0.0f).f32(0.0f).f32(1.0f).end();
	// "TPRE" is left out, so the reader must fail.
	withoutTpre.form("RESP").chunk("DATA").str("r").end().form("BPRE").end().form("BACT").end().form("TACT").end().end();
	withoutTpre.end().end();
	bool failed = false;
	// Any kind of failure counts, since only the failure itself is checked.
	try
	{
		read(withoutTpre);
	}
	catch (...)
	{
		failed = true;
	}
	EXPECT_TRUE(failed);
}

TEST_F(TriggerPropertyTemplateTest, validationAsksForAUsableTemplateOnceAndValidatesEveryListInOrder)
{
	std::shared_ptr<TriggerPropertyTemplate> const trigger_ = read(trigger("0004", 2, true));
	std::vector<std::string> const responseWarnings = {
		"gate.obt: pb0.obt does not exist for ObjectTemplateObjectPrerequisite", "gate.obt: pt0.obt does not exist for ObjectTemplateObjectPrerequisite",
		"gate.obt references missing obt ab0.obt", "gate.obt references missing obt at0.obt",
		"gate.obt: pb1.obt does not exist for ObjectTemplateObjectPrerequisite", "gate.obt: pt1.obt does not exist for ObjectTemplateObjectPrerequisite",
		"gate.obt references missing obt ab1.obt", "gate.obt references missing obt at1.obt",
	};
	// This object template has no Usable property.
	m_kit.writeFile("gate.obt", objectTemplateFile({}));
	std::shared_ptr<ObjectTemplate const> const plain = ObjectTemplateList::fetch(CrcString("gate.obt"));
	// Drops warnings raised while fetching the template, so only validation warnings are compared.
	takeWarnings();
	trigger_->validateForObjectTemplate(*plain);
	// The Usable warning comes first, then for each response its b prerequisites, t prerequisites,
	// b actions and t actions.
	std::vector<std::string> expected = {"gate.obt must have a Usable property to attempt to use"};
	expected.insert(expected.end(), responseWarnings.begin(), responseWarnings.end());
	EXPECT_EQ(takeWarnings(), expected);

	// Without attempting to use, no usable template is asked for.
	read(trigger("0003", 2))->validateForObjectTemplate(*plain);
	EXPECT_EQ(takeWarnings(), responseWarnings);

	m_kit.writeFile("object/usable_gate.obt", objectTemplateFile({emptyForm("USAP")}));
	// This template has a Usable property and the trigger has no responses, so no warning is
	// expected.
	read(trigger("0004", 0, true))->validateForObjectTemplate(*ObjectTemplateList::fetch(CrcString("object/usable_gate.obt")));
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(TriggerPropertyTemplateTest, anObjectGetsEveryOtherPropertyButNoTriggerAndItsTemplateIsNeverClientOnly)
{
	IntendedForPlayerPropertyTemplate::install();
	DataFileBuilder intended;
	intended.form("IFPP").chunk("0000").end().end();
	std::shared_ptr<ObjectTemplate const> const gate = writeObjectTemplate("object/trigger/gate.obt", {trigger("0004", 1), intended});
	ASSERT_EQ(gate->getNumberOfBasePropertyTemplates(), 2);
	EXPECT_EQ(gate->getBasePropertyTemplate(0)->getClassName(), std::string("TriggerPropertyTemplate"));
	// There are two property templates but only one property, because the trigger makes none.
	EXPECT_EQ(gate->createObject()->getNumberOfProperties(), 1);
	EXPECT_FALSE(ObjectTemplate::isClientOnly(CrcString("object/trigger/gate.obt")));
}

TEST_F(TriggerPropertyTemplateTest, aReloadHoldsTheFilesResponsesOnce)
{
	m_kit.writeFile(cs_triggerName, trigger("0004", 2).toIff());
	std::shared_ptr<TriggerPropertyTemplate> const trigger_ = read(trigger("0004", 2));
	// Two reloads must not add responses, so the description and the warning count still match two
	// responses.
	trigger_->reload();
	trigger_->reload();
	EXPECT_EQ(describe(*trigger_), "'gate text' 1,2 3 1 -4 use 0 r0 1111 r1 1111");
	m_kit.writeFile("gate.obt", objectTemplateFile({}));
	takeWarnings();
	trigger_->validateForObjectTemplate(*ObjectTemplateList::fetch(CrcString("gate.obt")));
	// Eight warnings come from two responses times four lists, each naming a missing template.
	EXPECT_EQ(takeWarnings().size(), 8u);
}
