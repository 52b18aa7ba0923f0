// The prerequisite on a character's unspent attribute points: its form written by hand in
// both encodings, its descriptions, its editor fields and its comparisons.
#include "StatisticTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

using namespace StatisticTestKit;

namespace UnspentAttributePointsObjectPrerequisiteTestNamespace
{
	// The statistic fixture under this suite's name. Its SetUp installs the prerequisite along
	// with the statistic kinds.
	typedef StatisticTest UnspentAttributePointsObjectPrerequisiteTest;

	// Answers the available points of one object.
	class PointsSide
	{
	public:
		// Subscribes answer to the object's attribute-points query for the side's lifetime. The
		// destructor unsubscribes through the stored reference, so the object must outlive the
		// side.
		explicit PointsSide(Object & object) :
			m_object(object)
		{
			GetNumberOfAttributePointsQuery::get().subscribe(m_object, this, &PointsSide::answer);
		}

		~PointsSide()
		{
			GetNumberOfAttributePointsQuery::get().unsubscribe(m_object, this, &PointsSide::answer);
		}

		// Copying is deleted because each side subscribes itself by address, and a copy would
		// never be subscribed.
		PointsSide(PointsSide const &) = delete;
		PointsSide & operator=(PointsSide const &) = delete;

		int32 points = 0;

	private:
		int32 answer() { return points; }

		Object & m_object;
	};

	// Builds form "UAPP" > form of the version > chunk "DATA", holding the comparison word under
	// "comparisonType" and the right-hand side under "rhs". The version defaults to "0000", the
	// one the reader takes.
	DataFileBuilder prerequisiteFile(std::string const & word, int32 const rhs, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("UAPP").form(version).chunk("DATA").str(word, "comparisonType").i32(rhs, "rhs").end().end().end();
		return tree;
	}

	// Opens the tree from memory under the name test/statistic.dat, which is why fatal messages
	// start with that name. The factory chooses the kind from the form, and the cast gives null
	// for any other kind.
	std::shared_ptr<UnspentAttributePointsObjectPrerequisite const> read(DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
	{
		std::shared_ptr<ObjectPrerequisite const> const made = ObjectPrerequisiteFactory::create(*openTree(tree, encoding));
		return std::dynamic_pointer_cast<UnspentAttributePointsObjectPrerequisite const>(made);
	}
}

using namespace UnspentAttributePointsObjectPrerequisiteTestNamespace;

TEST_F(UnspentAttributePointsObjectPrerequisiteTest, theFormReadsInBothEncodingsAndWritesBackAsWritten)
{
	// word, rhs, description
	struct Case
	{
		char const * word;
		int32 rhs;
		char const * description;
	};
	// Words are read whatever their case ("greater", "GreaterEqual", "notequal"). "false" reads
	// but describes as "(null)". The right-hand side runs up to the int32 maximum.
	Case const cases[] = {
		{"greater", 0, "UnspentAttributePointsObjectPrerequisite > 0"},
		{"GreaterEqual", -3, "UnspentAttributePointsObjectPrerequisite >= -3"},
		{"false", 7, "UnspentAttributePointsObjectPrerequisite (null) 7"},
		{"notequal", 2147483647, "UnspentAttributePointsObjectPrerequisite != 2147483647"},
	};
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		for (Case const & c : cases)
		{
			std::shared_ptr<UnspentAttributePointsObjectPrerequisite const> const prerequisite = read(prerequisiteFile(c.word, c.rhs), encoding);
			ASSERT_TRUE(prerequisite) << c.word;
			EXPECT_EQ(prerequisite->describe(), c.description);
			EXPECT_EQ(prerequisite->getRhs(), c.rhs);
			EXPECT_STREQ(prerequisite->getName(), "UnspentAttributePointsObjectPrerequisite");
		}

	// Written with the word of its code, under the labels read.
	DataFileBuilderWriter writer;
	// A prerequisite read from "GreaterEqual" writes back "greaterEqual", in the code's own
	// casing.
	read(prerequisiteFile("GreaterEqual", -3))->write(writer);
	EXPECT_EQ(writer.getTree().toXml(), prerequisiteFile("greaterEqual", -3).toXml());

	// A word outside the known comparisons fails fatally, naming the file and the word.
	EXPECT_FATAL(read(prerequisiteFile("more", 1)), "test/statistic.dat: unknown compare function more");
	// Any form version but "0000" fails fatally, whatever the word.
	EXPECT_FATAL(read(prerequisiteFile("less", 1, "0001")), "unknown version tag 0001");
	// After install the kind is found both by its tag and by its name.
	EXPECT_TRUE(ObjectPrerequisiteFactory::isRegistered(makeTag("UAPP")));
	EXPECT_TRUE(ObjectPrerequisiteFactory::createByName("UnspentAttributePointsObjectPrerequisite"));
}

TEST_F(UnspentAttributePointsObjectPrerequisiteTest, itComparesTheAvailablePointsAsTheCharacterAnswersThem)
{
	std::shared_ptr<Object> const object = std::make_shared<Object>();
	// Without an answer the points count as 0.
	UnspentAttributePointsObjectPrerequisite const byDefault;
	EXPECT_EQ(byDefault.describe(), "UnspentAttributePointsObjectPrerequisite < 0");
	// With no side answering, the points are 0, and 0 < 0 is false.
	EXPECT_FALSE(byDefault.isSatisfied(*object));
	std::shared_ptr<UnspentAttributePointsObjectPrerequisite const> const toSpend = read(prerequisiteFile("greater", 0));
	EXPECT_FALSE(toSpend->isSatisfied(*object));

	// From here on the side answers the object's query with side.points.
	PointsSide side(*object);
	// points, left at its defaults (less 0), greater 0
	for (std::array<int32, 3> const & c : std::vector<std::array<int32, 3>>{{-15, 1, 0}, {0, 0, 0}, {1, 0, 1}, {20, 0, 1}})
	{
		side.points = c[0];
		EXPECT_EQ(byDefault.isSatisfied(*object), c[1] != 0) << c[0];
		EXPECT_EQ(toSpend->isSatisfied(*object), c[2] != 0) << c[0];
	}

	// A real character: level 2 earns 5 points; setting 5 leaves none.
	write("property/derivation/none.sdv", derivationFile({}, {}, {}));
	std::shared_ptr<Object> const character = writeCharacterTemplate({{"strength", 1}})->createObject();
	// This side answers the character's level, and advanceTo fires the level event that the
	// statistic property acts on.
	CharacterSide level(*character);
	level.advanceTo(2);
	EXPECT_TRUE(toSpend->isSatisfied(*character));
	bool accepted = false;
	// The handler sets accepted. Spending 5 at level 2 leaves no available points, so "> 0" fails.
	SetSpentAttributePointsEvent::fire(*character, 5, 0, 0, accepted);
	ASSERT_TRUE(accepted);
	EXPECT_FALSE(toSpend->isSatisfied(*character));
	// Back at level 1 with 5 still spent, the available points fall below 0, which the default "<
	// 0" accepts.
	level.advanceTo(1);
	EXPECT_TRUE(byDefault.isSatisfied(*character));
}

TEST_F(UnspentAttributePointsObjectPrerequisiteTest, theEditorChoosesAmongTheSevenSymbols)
{
	// defaultCreate gives the "<" comparison with rhs 0, as the encoded fields show.
	std::shared_ptr<ObjectPrerequisite> const prerequisite = UnspentAttributePointsObjectPrerequisite::defaultCreate();
	DataEncoder encoder;
	prerequisite->encodeData(encoder, nullptr);
	// encodeData offers the operator as a selection among the seven symbols, "(null)" first, with
	// "<" current. It offers rhs as an integer.
	EXPECT_EQ(DataEncoderText::describe(encoder), "operator=selection[(null),==,!=,<,<=,>,>=]=<\nrhs=integer 0\n");

	DataEncoder chosen;
	// The symbol is chosen from the shared comparison list, and decodeData changes the
	// prerequisite in place.
	chosen.setStringSelection("operator", ObjectPrerequisite::getComparisonSymbols(), CrcString(">="));
	chosen.setInteger("rhs", 4);
	prerequisite->decodeData(chosen, nullptr);
	EXPECT_EQ(prerequisite->describe(), "UnspentAttributePointsObjectPrerequisite >= 4");

	// A missing label leaves its field; a symbol outside the seven gives "(null)".
	DataEncoder odd;
	// This encoder carries no "rhs" label, so rhs stays 4, and "=>" is not one of the seven
	// symbols.
	odd.setStringSelection("operator", {CrcString("=>")}, CrcString("=>"));
	prerequisite->decodeData(odd, nullptr);
	EXPECT_EQ(prerequisite->describe(), "UnspentAttributePointsObjectPrerequisite (null) 4");
	// The "(null)" comparison is not satisfied on a fresh object.
	EXPECT_FALSE(prerequisite->isSatisfied(*std::make_shared<Object>()));
	// validate raises no warning even with the "(null)" comparison.
	prerequisite->validate(CrcString("object/x.obt"), nullptr);
	EXPECT_TRUE(m_errors.warnings().empty());
}
