// Every page of the starter data kit, read as the client reads it at the window sizes the
// README names: no two buttons that can show at once overlap, nothing drawn lies partly over
// a button, and no button leaves the page.
#include "clientTestSupport/UiPageTestKit.h"
#include "shared/core/Os.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/ImageUiControl.h"
#include "shared/userInterface/ListUiControl.h"
#include "shared/userInterface/ProgressBarUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/TextureKitFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace KitPageLayoutTestNamespace
{
	// The default window's size, which is also the headless view's.
	int32 const cs_windowWidth = 1136;
	int32 const cs_windowHeight = 640;

	// Labels of which a helper answers at most one true at a time, as each names one value of
	// the same thing: the connection's grade, the count of a conversation's responses, the
	// kind of the conversation's page.
	std::vector<std::vector<std::string>> const cs_exclusiveLabels = {
		{"network|latencyLow", "network|latencyMedium", "network|latencyHigh", "network|badNetworkConnection"},
		{"conversationPopup|hasResponses_1", "conversationPopup|hasResponses_2", "conversationPopup|hasResponses_3"},
		{"conversationPopup|isConvoPage", "conversationPopup|isQuestGrantPage", "conversationPopup|isQuestCompletePage"},
	};

	bool isPossible(std::map<std::string, bool> const & values)
	{
		for (std::vector<std::string> const & group : cs_exclusiveLabels)
		{
			int held = 0;
			for (std::string const & label : group)
			{
				auto const found = values.find(label);
				held += found != values.end() && found->second ? 1 : 0;
			}
			if (held > 1)
				return false;
		}
		return true;
	}

	// Answers each boolean label from an assignment (false when unassigned) and notes the
	// labels it is asked.
	class AssignedLabels : public UiParameterInterface
	{
	public:
		bool getBoolean(CrcString const & label) override
		{
			asked.insert(label.getStdString());
			auto const found = values.find(label.getStdString());
			return found != values.end() && found->second;
		}

		std::map<std::string, bool> values;
		std::set<std::string> asked;
	};

	struct Placed
	{
		std::shared_ptr<UiControl> control;
		IntRectangle rectangle;
		bool button;
	};

	bool isButton(UiControl const & control)
	{
		return dynamic_cast<ButtonUiControl const *>(&control) != nullptr;
	}

	// What draws something a player sees; folders and boundaries only hold others.
	bool drawsSomething(UiControl const & control)
	{
		return isButton(control) || dynamic_cast<TextUiControl const *>(&control) || dynamic_cast<ImageUiControl const *>(&control) || dynamic_cast<ProgressBarUiControl const *>(&control)
			|| dynamic_cast<ListUiControl const *>(&control);
	}

	void collectPlaced(std::shared_ptr<UiControl> const & control, std::vector<Placed> & placed)
	{
		for (std::shared_ptr<UiControl> const & child : control->getChildren())
		{
			if (drawsSomething(*child))
				placed.push_back(Placed{child, child->getPageRectangle(), isButton(*child)});
			collectPlaced(child, placed);
		}
	}

	// Shown when the control and every control above it are.
	bool isShown(UiControl const & control, UiParameterInterface & labels)
	{
		for (UiControl const * walk = &control; walk; walk = walk->getParent().get())
			if (!walk->isVisible(labels, std::string()))
				return false;
		return true;
	}

	// Whether some possible answers of the labels the two controls' visibility asks show both
	// at once.
	bool canShowTogether(UiControl const & first, UiControl const & second)
	{
		std::vector<std::string> labels;
		for (;;)
		{
			std::set<std::string> asked;
			for (size_t assignment = 0; assignment < (size_t{1} << labels.size()); ++assignment)
			{
				AssignedLabels answers;
				for (size_t index = 0; index < labels.size(); ++index)
					answers.values[labels[index]] = (assignment >> index) & 1;
				if (!isPossible(answers.values))
					continue;
				bool const both = isShown(first, answers) && isShown(second, answers);
				if (both)
					return true;
				asked.insert(answers.asked.begin(), answers.asked.end());
			}
			size_t const known = labels.size();
			for (std::string const & label : asked)
				if (std::find(labels.begin(), labels.end(), label) == labels.end())
					labels.push_back(label);
			if (labels.size() == known || labels.size() > 12)
				return false;
		}
	}

	bool overlaps(IntRectangle const & a, IntRectangle const & b)
	{
		return a.getX0() < b.getX1() && b.getX0() < a.getX1() && a.getY0() < b.getY1() && b.getY0() < a.getY1();
	}

	bool contains(IntRectangle const & outer, IntRectangle const & inner)
	{
		return outer.getX0() <= inner.getX0() && outer.getY0() <= inner.getY0() && inner.getX1() <= outer.getX1() && inner.getY1() <= outer.getY1();
	}

	std::string describe(Placed const & placed)
	{
		std::ostringstream text;
		text << placed.control->getPath() << " (" << placed.rectangle.getX0() << ", " << placed.rectangle.getY0() << ")-(" << placed.rectangle.getX1() << ", " << placed.rectangle.getY1() << ")";
		return text.str();
	}

	// The faults of one page: each a line naming the controls.
	std::vector<std::string> findLayoutFaults(UiPage const & page)
	{
		std::vector<Placed> placed;
		collectPlaced(page.getRoot(), placed);
		IntRectangle const screen(0, 0, page.getWidth(), page.getHeight());
		std::vector<std::string> faults;
		for (size_t i = 0; i < placed.size(); ++i)
		{
			Placed const & one = placed[i];
			if (one.button && !contains(screen, one.rectangle))
				faults.push_back("leaves the page: " + describe(one));
			for (size_t j = i + 1; j < placed.size(); ++j)
			{
				Placed const & other = placed[j];
				if (!one.button && !other.button)
					continue;
				if (!overlaps(one.rectangle, other.rectangle))
					continue;
				// A picture or text that holds a button wholly is its backdrop.
				if (!one.button && contains(one.rectangle, other.rectangle))
					continue;
				if (!other.button && contains(other.rectangle, one.rectangle))
					continue;
				if (canShowTogether(*one.control, *other.control))
					faults.push_back("overlap: " + describe(one) + " and " + describe(other));
			}
		}
		return faults;
	}

	class KitPageLayoutTest : public UiPageTestKit::UiPageFixture
	{
	};
}

using namespace KitPageLayoutTestNamespace;

TEST_F(KitPageLayoutTest, noButtonOfAKitPageOverlapsAnotherOrWhatIsDrawnOrLeavesThePage)
{
	Os::setScreenSize(cs_windowWidth, cs_windowHeight);
	Os::setScreenDpi(163.0f);
	int pages = 0;
	for (StarterDataKit::File const & file : StarterDataKit::getFiles())
	{
		std::string const name = file.fileName;
		if (!name.ends_with(".uip"))
			continue;
		++pages;
		std::shared_ptr<UiPage const> const page = UiPageList::fetch(CrcString(file.fileName));
		ASSERT_TRUE(page) << name;
		ASSERT_EQ(page->getWidth(), cs_windowWidth) << name;
		for (std::string const & fault : findLayoutFaults(*page))
			ADD_FAILURE() << name << ": " << fault;
	}
	EXPECT_GT(pages, 40);
}

// The check itself, on pages made for it: buttons apart pass; a button over another, a text
// over part of a button and a button past the edge fail; a backdrop under buttons passes.
TEST_F(KitPageLayoutTest, theCheckFindsOverlapsAndButtonsOffThePage)
{
	struct Box
	{
		char const * name;
		char const * kind;
		int32 x;
		int32 y;
		int32 width;
		int32 height;
	};
	struct Case
	{
		std::vector<Box> boxes;
		size_t faults;
	};
	Case const cases[] = {
		{{{"A", "BUTC", 0, 0, 40, 20}, {"B", "BUTC", 50, 0, 40, 20}}, 0},
		{{{"A", "BUTC", 0, 0, 40, 20}, {"B", "BUTC", 30, 10, 40, 20}}, 1},
		{{{"A", "BUTC", 0, 0, 40, 20}, {"T", "IMGC", 30, 10, 40, 20}}, 1},
		{{{"Backdrop", "IMGC", 0, 0, 480, 320}, {"A", "BUTC", 10, 10, 40, 20}, {"B", "BUTC", 60, 10, 40, 20}}, 0},
		{{{"A", "BUTC", 450, 0, 40, 20}}, 1},
	};
	int index = 0;
	for (Case const & row : cases)
	{
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, cms_screenWidth, cms_screenHeight);
		for (Box const & box : row.boxes)
		{
			if (std::string(box.kind) == "IMGC")
				UiPageTestKit::imageKindForm(tree, TextureKitFiles::cms_whiteName, 0xffffffffu);
			else
			{
				tree.form("BUTC").form("0008").form("BUTT").form("0003").chunk("DATA").str("default").i8(0).end();
				tree.form("TEXT").form("0000").form("PARM").chunk("0000").str("T_text").str(box.name).end().end().end().end();
				tree.end().end();
				tree.chunk("REVT").str("test|Press").end();
				tree.end().end();
			}
			UiPageTestKit::openCommon(tree, UiPageTestKit::Common(box.name).at(box.x, box.y).size(box.width, box.height));
			UiPageTestKit::closeCommon(tree);
		}
		UiPageTestKit::closePage(tree);
		std::shared_ptr<UiPage> const page = load("ui/layout_" + std::to_string(index++) + ".uip", tree);
		ASSERT_TRUE(page);
		EXPECT_EQ(findLayoutFaults(*page).size(), row.faults) << index;
	}
}
