/*
 * Tests DataEncoder, an ordered set of named, typed fields with a setter and getter for each kind.
 * RecordingVisitor turns a visit into one text line per field, so whole contents can be compared
 * as string lists. The tests cover replacement in place, copies that share fields until written,
 * and kind mismatches that warn and leave outputs alone. They also cover selections stored as an
 * index, the "organize" selection added to elements of lists of two or more, and the moves getList
 * applies from those choices.
 */
#include "shared/data/DataEncoder.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/PiecewiseLinearCurve.h"
#include "shared/math/Vector.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace DataEncoderTestNamespace
{
	// Writes one line per visited field: the operation's position after the destructors,
	// the name and what the field handed over.
	class RecordingVisitor : public DataEncoder::Visitor
	{
	public:
		void visitSubEncoder(std::string const & name, DataEncoder & value) override { add(1, name, std::to_string(value.getNumberOfEntries()) + " fields"); }
		void visitBoolean(std::string const & name, bool value) override { add(2, name, value ? "true" : "false"); }
		void visitInteger(std::string const & name, int value) override { add(3, name, std::to_string(value)); }
		void visitFloat(std::string const & name, float value) override { add(4, name, std::to_string(value)); }
		void visitString(std::string const & name, CrcString & value) override { add(5, name, value.getStdString()); }
		void visitLongString(std::string const & name, CrcString & value) override { add(6, name, value.getStdString()); }
		void visitIcon(std::string const & name, std::string & imageSet, std::string & iconId) override { add(8, name, imageSet + "/" + iconId); }
		void visitVector(std::string const & name, Vector & value) override { add(9, name, std::to_string(value.x) + " " + std::to_string(value.y) + " " + std::to_string(value.z)); }
		void visitColor(std::string const & name, PackedArgb & value) override { add(11, name, std::to_string(value.getArgb())); }
		void visitFloatCurve(std::string const & name, std::shared_ptr<Curve<float>> & value) override { add(12, name, value ? "curve" : "none"); }
		void visitFloatArgbCurve(std::string const & name, std::shared_ptr<Curve<FloatArgb>> & value) override { add(13, name, value ? "curve" : "none"); }
		// Each choice is followed by a comma, then the index is added. For example, choices walk
		// and run with index 1 record as "walk,run, #1".
		void visitStringSelection(std::string const & name, std::vector<CrcString> & choices, int selectedIndex) override
		{
			std::string text;
			for (CrcString const & choice : choices)
				text += choice.getStdString() + ",";
			add(14, name, text + " #" + std::to_string(selectedIndex));
		}
		void visitFileName(std::string const & name, std::string & dialogTitle, std::string & directory, bool flag, CrcString & value) override
		{
			add(15, name, dialogTitle + "/" + directory + "/" + (flag ? "1" : "0") + "/" + value.getStdString());
		}
		// The template's fields are recorded under "template:" and each element's fields under
		// "element:". The same visitor is used for these nested visits, so nested lines go into
		// the same list in visit order.
		void visitList(std::string const & name, DataEncoder & elementTemplate, std::vector<DataEncoder> & elements) override
		{
			add(16, name, std::to_string(elements.size()) + " elements");
			lines.push_back("template:");
			elementTemplate.visit(*this);
			for (DataEncoder & element : elements)
			{
				lines.push_back("element:");
				element.visit(*this);
			}
		}

		std::vector<std::string> lines;

	private:
		void add(int const position, std::string const & name, std::string const & value)
		{
			lines.push_back(std::to_string(position) + " " + name + "=" + value);
		}
	};

	// Returns the lines in the order the encoder visited its fields.
	std::vector<std::string> visit(DataEncoder const & encoder)
	{
		RecordingVisitor visitor;
		encoder.visit(visitor);
		return visitor.lines;
	}

	std::vector<CrcString> crcs(std::vector<std::string> const & texts)
	{
		std::vector<CrcString> result;
		for (std::string const & text : texts)
			result.emplace_back(text);
		return result;
	}

	// An element holds a single string field, "label".
	DataEncoder element(char const * const label)
	{
		DataEncoder encoder;
		encoder.setString("label", std::string(label));
		return encoder;
	}

	// A bracketed choice appears only when the element still has an "organize" field after
	// getList. This marks the elements whose choice was not applied.
	std::vector<std::string> labels(std::vector<DataEncoder> const & elements)
	{
		std::vector<std::string> result;
		for (DataEncoder const & encoder : elements)
		{
			std::string label;
			encoder.getString("label", label);
			std::string choice;
			if (encoder.hasEntry("organize"))
			{
				encoder.getStringSelection("organize", choice);
				label += " [" + choice + "]";
			}
			result.push_back(label);
		}
		return result;
	}

	// The list "items" of three elements, each with its "organize" choice set.
	DataEncoder organizedList(char const * const first, char const * const second, char const * const third)
	{
		// The first setList adds an "organize" selection to each element. The grabber copies those
		// elements out, and the wanted choices are set on the copies. The second setList stores
		// them, and since they already carry their choices, they are kept as set.
		DataEncoder encoder;
		encoder.setList("items", element(""), {element("a"), element("b"), element("c")});
		std::vector<DataEncoder> elements;
		// Read the elements as an editor sees them, then set the choices.
		struct Grabber : RecordingVisitor
		{
			std::vector<DataEncoder> * out;
			void visitList(std::string const &, DataEncoder &, std::vector<DataEncoder> & values) override { *out = values; }
		} grabber;
		// out must point at the target before visit, since visitList writes through it.
		grabber.out = &elements;
		encoder.visit(grabber);
		char const * const choices[] = {first, second, third};
		std::vector<CrcString> const all = crcs({"<none>", "<move up>", "<move down>"});
		for (size_t i = 0; i < elements.size(); ++i)
			elements[i].setStringSelection("organize", all, CrcString(choices[i]));
		encoder.setList("items", element(""), elements);
		return encoder;
	}
}

using namespace DataEncoderTestNamespace;

TEST(DataEncoderTest, settingANameAgainReplacesTheFieldInItsPlace)
{
	DataEncoder encoder;
	encoder.setFloat("speed", 1.0f);
	encoder.setInteger("count", 3);
	// Setting "speed" again replaces it in its first position, so the count stays 2 and the order
	// stays speed, count.
	encoder.setFloat("speed", 2.0f);
	ASSERT_EQ(encoder.getNumberOfEntries(), 2);
	EXPECT_EQ(encoder.getEntryName(0), "speed");
	EXPECT_EQ(encoder.getEntryName(1), "count");
	float speed = 0.0f;
	ASSERT_TRUE(encoder.getFloat("speed", speed));
	EXPECT_EQ(speed, 2.0f);

	// Copies share entries, but a setter on the copy makes a new one.
	DataEncoder copy(encoder);
	// The copy's setter makes a new entry, so the original still reads 2.
	copy.setFloat("speed", 5.0f);
	ASSERT_TRUE(encoder.getFloat("speed", speed));
	EXPECT_EQ(speed, 2.0f);
}

TEST(DataEncoderTest, everyTypedFieldReadsBackAndVisitsItsOwnOperation)
{
	DataEncoder nested;
	nested.setBoolean("inner", true);

	DataEncoder encoder;
	encoder.setSubEncoder("nested", nested);
	encoder.setBoolean("visible", true);
	encoder.setInteger("count", -4);
	encoder.setFloat("scale", 0.5f);
	encoder.setString("name", CrcString("hero"));
	encoder.setLongString("description", "line one\nline two");
	encoder.setIcon("icon", "ui/icons", "sword");
	encoder.setVector("offset", Vector(1.0f, 2.0f, 3.0f));
	encoder.setColor("tint", PackedArgb(0x80ff0000u));
	encoder.setFloatCurve("fade", std::shared_ptr<Curve<float>>());
	encoder.setFloatArgbCurve("glow", std::shared_ptr<Curve<FloatArgb>>());
	encoder.setStringSelection("mode", crcs({"walk", "run"}), CrcString("run"));
	encoder.setFileName("appearance", "Select Appearance", "appearance", CrcString("appearance/hero.apt"), false);

	// Lines follow the order the fields were set. The tint 0x80ff0000 prints in decimal as
	// 2164195328, and floats print with six decimals.
	EXPECT_EQ(visit(encoder), (std::vector<std::string>{
		"1 nested=1 fields",
		"2 visible=true",
		"3 count=-4",
		"4 scale=0.500000",
		"5 name=hero",
		"6 description=line one\nline two",
		"8 icon=ui/icons/sword",
		"9 offset=1.000000 2.000000 3.000000",
		"11 tint=2164195328",
		"12 fade=none",
		"13 glow=none",
		"14 mode=walk,run, #1",
		"15 appearance=Select Appearance/appearance/0/appearance/hero.apt"}));

	DataEncoder nestedOut;
	ASSERT_TRUE(encoder.getSubEncoder("nested", nestedOut));
	bool inner = false;
	EXPECT_TRUE(nestedOut.getBoolean("inner", inner) && inner);
	bool visible = false;
	EXPECT_TRUE(encoder.getBoolean("visible", visible) && visible);
	int count = 0;
	EXPECT_TRUE(encoder.getInteger("count", count));
	EXPECT_EQ(count, -4);
	CrcString name;
	EXPECT_TRUE(encoder.getString("name", name));
	EXPECT_EQ(name, CrcString("hero"));
	std::string description;
	EXPECT_TRUE(encoder.getString("description", description));
	EXPECT_EQ(description, "line one\nline two");
	std::string imageSet;
	std::string iconId;
	EXPECT_TRUE(encoder.getIcon("icon", imageSet, iconId));
	EXPECT_EQ(imageSet + "/" + iconId, "ui/icons/sword");
	Vector offset;
	EXPECT_TRUE(encoder.getVector("offset", offset));
	EXPECT_EQ(offset, Vector(1.0f, 2.0f, 3.0f));
	PackedArgb tint;
	EXPECT_TRUE(encoder.getColor("tint", tint));
	EXPECT_EQ(tint.getArgb(), 0x80ff0000u);
	std::shared_ptr<Curve<float>> fade;
	EXPECT_TRUE(encoder.getFloatCurve("fade", fade));

	// Curves are shared, not copied.
	std::shared_ptr<Curve<FloatArgb>> const glow = std::make_shared<PiecewiseLinearCurve<FloatArgb>>();
	encoder.setFloatArgbCurve("glow", glow);
	std::shared_ptr<Curve<FloatArgb>> glowOut;
	EXPECT_TRUE(encoder.getFloatArgbCurve("glow", glowOut));
	EXPECT_EQ(glowOut.get(), glow.get());
	std::string mode;
	EXPECT_TRUE(encoder.getStringSelection("mode", mode));
	EXPECT_EQ(mode, "run");
	CrcString appearance;
	EXPECT_TRUE(encoder.getFileName("appearance", appearance));
	EXPECT_EQ(appearance, CrcString("appearance/hero.apt"));
	// The kinds that hold one text read through each other's getters.
	EXPECT_TRUE(encoder.getString("appearance", name));
	EXPECT_EQ(name, CrcString("appearance/hero.apt"));
}

TEST(DataEncoderTest, aMissingFieldOrOneOfAnotherKindLeavesTheOutputAlone)
{
	ScopedThrowingErrorHandler errors;
	DataEncoder encoder;
	encoder.setBoolean("flag", true);
	encoder.setString("name", std::string("hero"));

	float value = 7.0f;
	// A missing field returns false without a warning.
	EXPECT_FALSE(encoder.getFloat("speed", value));
	EXPECT_EQ(value, 7.0f);
	EXPECT_TRUE(errors.warnings().empty());

	// Reading a boolean as a text, or a text as a list, would read the wrong type of value.
	std::string text = "unchanged";
	// Reading a field as another kind returns false, keeps the output and warns with the field's
	// name.
	EXPECT_FALSE(encoder.getString("flag", text));
	EXPECT_EQ(text, "unchanged");
	std::vector<DataEncoder> elements(2);
	EXPECT_FALSE(encoder.getList("name", elements));
	EXPECT_EQ(elements.size(), 2u);
	EXPECT_TRUE(errors.hasWarningContaining("DataEncoder: field 'flag' holds another kind of value"));
	EXPECT_TRUE(errors.hasWarningContaining("DataEncoder: field 'name' holds another kind of value"));
}

TEST(DataEncoderTest, aSelectionStoresTheIndexOfTheFirstEqualChoice)
{
	struct Case
	{
		std::vector<std::string> choices;
		char const * selected;
		char const * visited;
		char const * value;
	};
	// The stored index is that of the first equal choice, or -1 if there is none. For -1 the
	// getter still returns true and gives an empty string.
	Case const cases[] = {
		{{"a", "b"}, "b", "14 pick=a,b, #1", "b"},
		{{"a", "b"}, "c", "14 pick=a,b, #-1", ""},
		{{"a", "b", "b"}, "b", "14 pick=a,b,b, #1", "b"},
		{{}, "a", "14 pick= #-1", ""},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(entry.visited);
		DataEncoder encoder;
		encoder.setStringSelection("pick", crcs(entry.choices), CrcString(entry.selected));
		EXPECT_EQ(visit(encoder), std::vector<std::string>{entry.visited});
		std::string value = "x";
		EXPECT_TRUE(encoder.getStringSelection("pick", value));
		EXPECT_EQ(value, entry.value);
	}
}

TEST(DataEncoderTest, listsOfTwoOrMoreOfferEachElementTheMovesThatStayInTheList)
{
	DataEncoder single;
	single.setList("items", element(""), {element("a")});
	// A one-element list gets no "organize" field.
	EXPECT_EQ(visit(single), (std::vector<std::string>{"16 items=1 elements", "template:", "5 label=", "element:", "5 label=a"}));

	DataEncoder three;
	three.setList("items", element(""), {element("a"), element("b"), element("c")});
	// Each element is offered only moves that stay inside the list: the first cannot move up and
	// the last cannot move down. Every choice starts at index 0.
	EXPECT_EQ(visit(three), (std::vector<std::string>{
		"16 items=3 elements",
		"template:", "5 label=",
		"element:", "5 label=a", "14 organize=<none>,<move down>, #0",
		"element:", "5 label=b", "14 organize=<none>,<move up>,<move down>, #0",
		"element:", "5 label=c", "14 organize=<none>,<move up>, #0"}));

	// Elements that already carry their choices are taken as they are.
	std::vector<DataEncoder> read;
	DataEncoder again;
	again.setList("items", element(""), {element("x"), element("y")});
	struct Grabber : RecordingVisitor
	{
		std::vector<DataEncoder> * out;
		void visitList(std::string const &, DataEncoder &, std::vector<DataEncoder> & values) override { *out = values; }
	} grabber;
	grabber.out = &read;
	again.visit(grabber);
	DataEncoder copy;
	copy.setList("items", element(""), read);
	std::vector<std::string> const lines = visit(copy);
	EXPECT_EQ(std::count(lines.begin(), lines.end(), "14 organize=<none>,<move down>, #0"), 1);
	EXPECT_EQ(lines.size(), 9u);
}

TEST(DataEncoderTest, getListAppliesEachChoiceOnceFromTheFirstPosition)
{
	struct Case
	{
		char const * first;
		char const * second;
		char const * third;
		std::vector<std::string> order;
	};
	Case const cases[] = {
		{"<none>", "<move up>", "<none>", {"b", "a", "c"}},
		// The element moved down into a visited position keeps its own (unapplied) choice.
		{"<none>", "<move down>", "<none>", {"a", "c [<none>]", "b"}},
		// The element moved to the first position is not visited again: it keeps its choice.
		{"<move down>", "<move up>", "<none>", {"b [<move up>]", "a", "c"}},
		// Moves that would leave the list are ignored.
		{"<move up>", "<none>", "<move down>", {"a", "b", "c"}},
		{"<none>", "<none>", "<move up>", {"a", "c", "b"}},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(std::string(entry.first) + entry.second + entry.third);
		DataEncoder const encoder = organizedList(entry.first, entry.second, entry.third);
		std::vector<DataEncoder> elements;
		ASSERT_TRUE(encoder.getList("items", elements));
		EXPECT_EQ(labels(elements), entry.order);
	}

	std::vector<DataEncoder> untouched(1);
	// A missing list returns false and leaves the vector at its one element.
	EXPECT_FALSE(DataEncoder().getList("items", untouched));
	EXPECT_EQ(untouched.size(), 1u);
}

TEST(DataEncoderTest, typedListsReadBackTheirValues)
{
	DataEncoder encoder;
	encoder.setStringList("names", "name", std::vector<std::string>{"a", "b", "c"});
	// "fly" is not among the choices, so it reads back as empty.
	encoder.setStringSelectionList("modes", "mode", crcs({"walk", "run"}), crcs({"run", "fly", "walk"}));
	encoder.setFileNameList("textures", "texture", "Select Texture", "texture", crcs({"a.tex|b.tex", "", "c.tex"}));

	std::vector<std::string> names;
	ASSERT_TRUE(encoder.getStringList("names", "name", names));
	EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
	std::vector<CrcString> modes;
	ASSERT_TRUE(encoder.getStringSelectionList("modes", "mode", modes));
	EXPECT_EQ(modes, crcs({"run", "", "walk"}));
	std::vector<CrcString> textures;
	ASSERT_TRUE(encoder.getFileNameList("textures", "texture", textures));
	// An empty name comes back as one.
	EXPECT_EQ(textures, crcs({"a.tex", "b.tex", "", "c.tex"}));
	std::vector<CrcString> missing = crcs({"kept"});
	EXPECT_FALSE(encoder.getStringList("nothing", "name", missing));
	EXPECT_EQ(missing, crcs({"kept"}));

	// A plain string list carries no choices; the file-name template is flagged.
	std::vector<std::string> const lines = visit(encoder);
	EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](std::string const & line) { return line.find("organize") != std::string::npos; }), 6);
	// The template's file name is flagged 1 and is empty, while the elements are flagged 0.
	EXPECT_NE(std::find(lines.begin(), lines.end(), "15 texture=Select Texture/texture/1/"), lines.end());
	EXPECT_NE(std::find(lines.begin(), lines.end(), "15 texture=Select Texture/texture/0/c.tex"), lines.end());
}
