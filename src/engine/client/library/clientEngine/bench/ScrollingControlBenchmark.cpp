#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/ListUiControl.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/WheelUiControl.h"
#include "shared/window/WindowEvent.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// Drawing a list or a wheel whose label answers 100,000 rows, eight of them in sight, beside
// the same control with eight rows: the cost follows the rows in sight, not the row count.
namespace ScrollingControlBenchmarkNamespace
{
	int32 const cms_manyRows = 100000;
	int32 const cms_fewRows = 8;

	// Answers the row count, and 0 for any other integer (the selected row).
	class RowCountHelper : public UiParameterInterfaceHelper
	{
	public:
		explicit RowCountHelper(int32 const rows) :
			m_label("bench|rows"),
			m_rows(rows)
		{
		}

		bool getInteger(CrcString const & label, int32 & out) override
		{
			out = label.getCrc() == m_label.getCrc() ? m_rows : 0;
			return true;
		}

	private:
		CrcString m_label;
		int32 m_rows;
	};

	class Window : public UiParameterInterface
	{
	};

	// A row template of two children, as a label and its background would be.
	template <typename Control>
	void addTemplate(std::shared_ptr<Control> const & control)
	{
		for (int child = 0; child < 2; ++child)
		{
			std::shared_ptr<BoundaryUiControl> const part = std::make_shared<BoundaryUiControl>();
			part->setSize(100, 10);
			UiControl::addChild(control, part);
		}
	}

	// A vertical list 100 × 79 of rows 10 high: rows 0 to 7 reach into it at the start.
	std::shared_ptr<ListUiControl> makeList()
	{
		std::shared_ptr<ListUiControl> const list = std::make_shared<ListUiControl>();
		list->setSize(100, 79);
		list->setVertical(true);
		list->setItemSize(100, 10);
		list->setLabels(CrcString("bench|rows"), CrcString("bench|selected"), CrcString());
		addTemplate(list);
		return list;
	}

	// A wheel 100 × 78 of items 10 high, its column moved up by 34 so that items 0 to 7 fill it.
	std::shared_ptr<WheelUiControl> makeWheel(Window & window)
	{
		std::shared_ptr<WheelUiControl> const wheel = std::make_shared<WheelUiControl>();
		wheel->setSize(100, 78);
		wheel->setBackgroundSize(100, 10);
		wheel->setLabels(CrcString("bench|rows"), CrcString("bench|selected"));
		addTemplate(wheel);
		Os::setScreenDpi(1.0f);
		WindowEvent touch;
		touch.kind = WindowEvent::K_touchBegan;
		touch.touchId = 1;
		touch.x = 10;
		touch.y = 50;
		wheel->dispatchInput(touch, window, std::string());
		touch.kind = WindowEvent::K_touchMoved;
		touch.y = 16;
		wheel->dispatchInput(touch, window, std::string());
		return wheel;
	}

	template <typename Control>
	void draw(benchmark::State & state, Control & control, Window & window)
	{
		UiRenderer renderer;
		std::string const suffix;
		for (auto _ : state)
			control.renderTree(renderer, window, suffix, Vector2d(0.0f, 0.0f));
		state.SetItemsProcessed(state.iterations());
	}

	void drawList(benchmark::State & state, int32 const rows)
	{
		Window window;
		window.addHelper(std::make_shared<RowCountHelper>(rows));
		std::shared_ptr<ListUiControl> const list = makeList();
		draw(state, *list, window);
	}

	void drawWheel(benchmark::State & state, int32 const rows)
	{
		Window window;
		window.addHelper(std::make_shared<RowCountHelper>(rows));
		std::shared_ptr<WheelUiControl> const wheel = makeWheel(window);
		draw(state, *wheel, window);
	}
}

using namespace ScrollingControlBenchmarkNamespace;

static void ListDraw100000Rows(benchmark::State & state)
{
	drawList(state, cms_manyRows);
}
BENCHMARK(ListDraw100000Rows);

// The reference: the same list with eight rows.
static void ReferenceListDraw8Rows(benchmark::State & state)
{
	drawList(state, cms_fewRows);
}
BENCHMARK(ReferenceListDraw8Rows);

static void WheelDraw100000Items(benchmark::State & state)
{
	drawWheel(state, cms_manyRows);
}
BENCHMARK(WheelDraw100000Items);

// The reference: the same wheel with eight items.
static void ReferenceWheelDraw8Items(benchmark::State & state)
{
	drawWheel(state, cms_fewRows);
}
BENCHMARK(ReferenceWheelDraw8Items);
