// The three skill prerequisites: their forms written by hand in both encodings, their
// descriptions, editor fields, validation and what they answer for a character's ranks and
// points.
#include "SkillTestKit.h"

#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/objectPrerequisite/HasMaximumSkillRankObjectPrerequisite.h"
#include "shared/player/skill/objectPrerequisite/HasSkillRankObjectPrerequisite.h"
#include "shared/player/skill/objectPrerequisite/UnspentSkillPointsObjectPrerequisite.h"

#include "shared/data/DataEncoder.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <gtest/gtest.h>

#include <map>

using namespace SkillTestKit;

namespace SkillPrerequisitesTestNamespace
{
	// Answers one object's ranks and unspent points.
	class SkillSide
	{
	public:
		// Subscribes to the rank and points queries for object, and the destructor unsubscribes. A
		// SkillSide therefore must not outlive its Object, and copying is deleted because the
		// subscriptions name this instance.
		explicit SkillSide(Object & object) :
			m_object(object)
		{
			GetSkillRankQuery::get().subscribe(m_object, this, &SkillSide::answerRank);
			GetNumberOfSkillPointsQuery::get().subscribe(m_object, this, &SkillSide::answerPoints);
		}

		~SkillSide()
		{
			GetSkillRankQuery::get().unsubscribe(m_object, this, &SkillSide::answerRank);
			GetNumberOfSkillPointsQuery::get().unsubscribe(m_object, this, &SkillSide::answerPoints);
		}

		SkillSide(SkillSide const &) = delete;
		SkillSide & operator=(SkillSide const &) = delete;

		// Ranks keyed by skill file name; a skill that is not in the map answers 0.
		std::map<std::string, int32> ranks;
		// Unspent points; a case sets this negative.
		int32 points = 0;

	private:
		int32 answerRank(CrcString const & skill)
		{
			std::map<std::string, int32>::const_iterator const found = ranks.find(skill.getStdString());
			return found != ranks.end() ? found->second : 0;
		}

		int32 answerPoints() { return points; }

		Object & m_object;
	};

	// Values carry the names the prerequisite saves them under, so this tree's XML can be compared
	// with written(). "0000" is the only version that is read.
	DataFileBuilder hmsrFile(std::string const & skill, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("HMSR").form(version).chunk("DATA").str(skill, "skill").end().end().end();
		return tree;
	}

	// word is the comparison as spelled in the file, such as "greaterEqual".
	DataFileBuilder hsrpFile(std::string const & skill, std::string const & word, int32 const rhs, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("HSRP").form(version).chunk("DATA").str(skill, "skill").str(word, "operator").i32(rhs, "rhs").end().end().end();
		return tree;
	}

	DataFileBuilder usppFile(std::string const & word, int32 const rhs, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("USPP").form(version).chunk("DATA").str(word, "comparisonType").i32(rhs, "rhs").end().end().end();
		return tree;
	}

	class SkillPrerequisitesTest : public SkillTest
	{
	protected:
		// three.skl gets three copies of its first rank; none.skl has no ranks.
		void SetUp() override
		{
			SkillTest::SetUp();
			HasMaximumSkillRankObjectPrerequisite::install();
			HasSkillRankObjectPrerequisite::install();
			UnspentSkillPointsObjectPrerequisite::install();
			SkillFile three = SkillFile::passive("Three");
			three.ranks.resize(3, three.ranks.front());
			writeSkill("skill/three.skl", three);
			SkillFile none = SkillFile::passive("None");
			none.ranks.clear();
			writeSkill("skill/none.skl", none);
		}

		// The bytes are opened under "test/skill.dat", the name that the fatal messages begin
		// with.
		std::shared_ptr<ObjectPrerequisite const> read(DataFileBuilder const & tree, bool const iff = true)
		{
			std::string const bytes = iff ? tree.toIff() : tree.toXml();
			return ObjectPrerequisiteFactory::create(*DataFileReadInterface::openFromMemory("test/skill.dat", bytes.data(), static_cast<int32>(bytes.size())));
		}

		std::string written(std::shared_ptr<ObjectPrerequisite const> const & prerequisite)
		{
			DataFileBuilderWriter writer;
			prerequisite->write(writer);
			return writer.getTree().toXml();
		}
	};
}

using namespace SkillPrerequisitesTestNamespace;

TEST_F(SkillPrerequisitesTest, theFormsReadInBothEncodingsAndWriteBackAsWritten)
{
	for (bool const iff : {true, false})
	{
		std::shared_ptr<ObjectPrerequisite const> const hmsr = read(hmsrFile("skill/three.skl"), iff);
		ASSERT_TRUE(std::dynamic_pointer_cast<HasMaximumSkillRankObjectPrerequisite const>(hmsr));
		EXPECT_EQ(hmsr->describe(), "HasMaximumSkillRank");
		EXPECT_STREQ(hmsr->getName(), "HasMaximumSkillRankObjectPrerequisite");
		EXPECT_EQ(written(hmsr), hmsrFile("skill/three.skl").toXml());

		// Read as "GreaterEqual" and written back as "greaterEqual": the saved word is the
		// prerequisite's own spelling, not the file's.
		std::shared_ptr<ObjectPrerequisite const> const hsrp = read(hsrpFile("skill/three.skl", "GreaterEqual", 3), iff);
		ASSERT_TRUE(std::dynamic_pointer_cast<HasSkillRankObjectPrerequisite const>(hsrp));
		EXPECT_EQ(hsrp->describe(), "HasSkillRankObjectPrerequisite >= 3");
		EXPECT_STREQ(hsrp->getName(), "HasSkillRankObjectPrerequisite");
		EXPECT_EQ(written(hsrp), hsrpFile("skill/three.skl", "greaterEqual", 3).toXml());

		std::shared_ptr<ObjectPrerequisite const> const uspp = read(usppFile("greater", 0), iff);
		ASSERT_TRUE(std::dynamic_pointer_cast<UnspentSkillPointsObjectPrerequisite const>(uspp));
		EXPECT_EQ(uspp->describe(), "UnspentSkillPointsObjectPrerequisite > 0");
		EXPECT_STREQ(uspp->getName(), "UnspentSkillPointsObjectPrerequisite");
		EXPECT_EQ(written(uspp), usppFile("greater", 0).toXml());
	}
	EXPECT_FATAL(read(hsrpFile("skill/three.skl", "more", 1)), "test/skill.dat: unknown compare function more");
	EXPECT_FATAL(read(usppFile("more", 1)), "test/skill.dat: unknown compare function more");
	// None of the three reads a version other than "0000".
	EXPECT_FATAL(read(hmsrFile("skill/three.skl", "0001")), "unknown version tag 0001");
	EXPECT_FATAL(read(hsrpFile("skill/three.skl", "less", 1, "0001")), "unknown version tag 0001");
	EXPECT_FATAL(read(usppFile("less", 1, "0001")), "unknown version tag 0001");
	// Each registered name builds a prerequisite without a file.
	for (char const * const name : {"HasMaximumSkillRankObjectPrerequisite", "HasSkillRankObjectPrerequisite", "UnspentSkillPointsObjectPrerequisite"})
		EXPECT_TRUE(ObjectPrerequisiteFactory::createByName(name)) << name;
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SkillPrerequisitesTest, theyCompareTheCharactersRanksAndPoints)
{
	std::shared_ptr<ObjectPrerequisite const> const maximumOfThree = read(hmsrFile("skill/three.skl"));
	std::shared_ptr<ObjectPrerequisite const> const maximumOfNone = read(hmsrFile("skill/none.skl"));
	// An empty skill name, which none of the rows satisfies.
	std::shared_ptr<ObjectPrerequisite const> const maximumOfNothing = read(hmsrFile(""));
	std::shared_ptr<ObjectPrerequisite const> const atLeastTwo = read(hsrpFile("skill/three.skl", "greaterEqual", 2));
	// "Greater than -1" holds for every rank from 0 up.
	std::shared_ptr<ObjectPrerequisite const> const negativeRank = read(hsrpFile("skill/three.skl", "greater", -1));
	std::shared_ptr<ObjectPrerequisite const> const rankByDefault = HasSkillRankObjectPrerequisite::defaultCreate();
	std::shared_ptr<ObjectPrerequisite const> const toSpend = read(usppFile("greater", 0));
	std::shared_ptr<ObjectPrerequisite const> const pointsByDefault = UnspentSkillPointsObjectPrerequisite::defaultCreate();
	// The default rank prerequisite names no skill and compares with < 0.
	EXPECT_EQ(rankByDefault->describe(), "HasSkillRankObjectPrerequisite < 0");

	Object character;
	SkillSide side(character);
	struct Case
	{
		int32 rank;
		int32 points;
		// maximum of three, of none, of nothing, at least two, above -1, rank by default, points to spend, points by default
		std::string satisfied;
	};
	// Digits follow the member comment's order. For rank 3 and points -4: three ranks reached
	// gives 1, none 1, empty name 0, 3>=2 1, 3>-1 1, the unnamed skill's 0<0 0, -4>0 0, -4<0 1,
	// which makes "11011001". Rank 7 still counts as the maximum of three.
	Case const cases[] = {
		{0, 0, "01001000"},
		{2, 1, "01011010"},
		{3, -4, "11011001"},
		{7, 20, "11011010"},
	};
	for (Case const & row : cases)
	{
		// Only skill/three.skl gets a rank; none.skl and the empty name answer 0.
		side.ranks["skill/three.skl"] = row.rank;
		side.points = row.points;
		std::string satisfied;
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : {maximumOfThree, maximumOfNone, maximumOfNothing, atLeastTwo, negativeRank, rankByDefault, toSpend, pointsByDefault})
			satisfied += prerequisite->isSatisfied(character) ? "1" : "0";
		EXPECT_EQ(satisfied, row.satisfied) << row.rank << " " << row.points;
	}

	// Nobody answers: rank and points 0.
	Object stranger;
	// With no SkillSide subscribed, the stranger answers as rank 0 and points 0 do in the first
	// row.
	EXPECT_FALSE(maximumOfThree->isSatisfied(stranger));
	EXPECT_TRUE(maximumOfNone->isSatisfied(stranger));
	EXPECT_TRUE(negativeRank->isSatisfied(stranger));
	EXPECT_FALSE(toSpend->isSatisfied(stranger));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SkillPrerequisitesTest, validationAndTheEditorFields)
{
	// The owner's name prefixes every warning.
	CrcString const owner("object/quest.obt");
	struct Case
	{
		DataFileBuilder file;
		std::vector<std::string> warnings;
	};
	// A negative rank and an empty skill both warn, the rank first; negative unspent points draw
	// no warning.
	std::vector<Case> const cases = {
		{hmsrFile("skill/three.skl"), {}},
		{hmsrFile(""), {"object/quest.obt: skill filename can't be empty."}},
		{hsrpFile("skill/three.skl", "less", 0), {}},
		{hsrpFile("", "less", -1), {"object/quest.obt: -1 skill rank can't be less than 0", "object/quest.obt: skill filename can't be empty."}},
		{usppFile("less", -1), {}},
	};
	for (Case const & row : cases)
	{
		read(row.file)->validate(owner, nullptr);
		// takeWarnings empties the list, so each case sees only its own warnings.
		EXPECT_EQ(m_errors.takeWarnings(), row.warnings) << row.file.toXml();
	}

	std::shared_ptr<ObjectPrerequisite> const hmsr = HasMaximumSkillRankObjectPrerequisite::defaultCreate();
	DataEncoder hmsrFields;
	hmsr->encodeData(hmsrFields, nullptr);
	// A default-made HMSR names no skill.
	EXPECT_EQ(DataEncoderText::describe(hmsrFields), "skill=file(select a skill,skill,0)=\n");
	DataEncoder chosenSkill;
	chosenSkill.setFileName("skill", "", "", CrcString("skill/three.skl"), false);
	hmsr->decodeData(chosenSkill, nullptr);
	EXPECT_EQ(written(hmsr), hmsrFile("skill/three.skl").toXml());

	std::shared_ptr<ObjectPrerequisite> const hsrp = HasSkillRankObjectPrerequisite::defaultCreate();
	DataEncoder hsrpFields;
	hsrp->encodeData(hsrpFields, nullptr);
	// The operator choices put "(null)" ahead of the six symbols; the defaults are "<" and rhs 0.
	EXPECT_EQ(DataEncoderText::describe(hsrpFields), "skill=file(select a skill,skill,0)=\noperator=selection[(null),==,!=,<,<=,>,>=]=<\nrhs=integer 0\n");
	DataEncoder chosen;
	chosen.setFileName("skill", "", "", CrcString("skill/three.skl"), false);
	chosen.setStringSelection("operator", ObjectPrerequisite::getComparisonSymbols(), CrcString(">="));
	chosen.setInteger("rhs", 2);
	hsrp->decodeData(chosen, nullptr);
	EXPECT_EQ(written(hsrp), hsrpFile("skill/three.skl", "greaterEqual", 2).toXml());
	// A missing label leaves its field; a symbol outside the seven gives "(null)".
	DataEncoder odd;
	// "=>" is none of the symbols.
	odd.setStringSelection("operator", {CrcString("=>")}, CrcString("=>"));
	hsrp->decodeData(odd, nullptr);
	// The "(null)" comparison is saved as the word "false".
	EXPECT_EQ(written(hsrp), hsrpFile("skill/three.skl", "false", 2).toXml());

	DataEncoder usppFields;
	UnspentSkillPointsObjectPrerequisite::defaultCreate()->encodeData(usppFields, nullptr);
	// There is no skill field, only the comparison and rhs.
	EXPECT_EQ(DataEncoderText::describe(usppFields), "operator=selection[(null),==,!=,<,<=,>,>=]=<\nrhs=integer 0\n");
}
