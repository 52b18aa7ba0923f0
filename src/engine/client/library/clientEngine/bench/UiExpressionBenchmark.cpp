/*
 * Builds a fifteen-node boolean expression from an IFF tree in memory and evaluates it 100000
 * times per iteration against a window whose one helper answers every label, beside hand-written
 * code asking the same window the same labels in the same order. The helper makes every lookup
 * succeed: only hud|open is true, integers are 0, floats 1.2 and strings "x". Traced through:
 * hidden false, so open is asked and is true; NOT busy is true; level 0 > round(1.2) = 1 is false,
 * so mode is asked and "x" == "x" makes the whole expression true. No operand is skipped, so all
 * six labels are asked each time.
 */
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"
#include "shared/userInterface/expression/UiExpression_Boolean.h"

#include "testSupport/DataFileBuilder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace UiExpressionBenchmarkNamespace
{
	// Evaluations per iteration, so one timing covers many cheap evaluations.
	int const cms_evaluations = 100000;

	// Answers the six labels of the expression so that every one of them is asked.
	class HudHelper : public UiParameterInterfaceHelper
	{
	public:
		// noinline keeps every answer an out-of-line call in both benchmarks alike.
		__attribute__((noinline)) bool getBoolean(CrcString const & label, bool & out) override
		{
			// Compares checksums, so hud|open alone answers true and hud|hidden and hud|busy
			// answer false.
			out = label.getCrc() == m_open.getCrc();
			return true;
		}

		__attribute__((noinline)) bool getInteger(CrcString const &, int32 & out) override
		{
			out = 0;
			return true;
		}

		__attribute__((noinline)) bool getFloat(CrcString const &, float & out) override
		{
			// 1.2 rounds to 1, which integer 0 does not exceed, so the mode comparison is reached.
			out = 1.2f;
			return true;
		}

		__attribute__((noinline)) bool getString(CrcString const &, std::string const * & out) override
		{
			// Points at a member, so the string stays valid as long as the helper does.
			out = &m_mode;
			return true;
		}

	private:
		CrcString const m_open{"hud|open"};
		std::string const m_mode{"x"};
	};

	// Adds nothing of its own; its answers all come from the helper Setup adds.
	class Window : public UiParameterInterface
	{
	};

	// (hud|hidden OR hud|open) AND ((NOT hud|busy) AND ((hud|level > round(hud|ratio)) OR (hud|mode == x))):
	// fifteen nodes.
	std::shared_ptr<UiExpression::Boolean> makeVisibility()
	{
		DataFileBuilder tree;
		tree.form("VEXP").form("AND_")
			.form("OR__").chunk("LABL").str("hud|hidden").end().chunk("LABL").str("hud|open").end().end()
			.form("AND_")
				.form("NOT_").chunk("LABL").str("hud|busy").end().end()
				.form("OR__")
					.form("NGT_").chunk("ILBL").str("hud|level").end().form("RND_").chunk("FLBL").str("hud|ratio").end().end().end()
					.form("SEQ_").chunk("ILBL").str("hud|mode").end().chunk("CNST").str("x").end().end()
				.end()
			.end()
		.end().end();
		std::string const bytes = tree.toIff();
		// The reader reads from bytes, which lives until the function returns, after create has
		// finished reading.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("bench/visibility", bytes.data(), static_cast<int32>(bytes.size()));
		// Entering VEXP leaves create at the top AND_ form.
		reader->enterForm(makeTag("VEXP"));
		return UiExpression::Boolean::create(*reader);
	}

	struct Setup
	{
		Setup()
		{
			window.addHelper(std::make_shared<HudHelper>());
		}

		Window window;
		std::string const suffix;
	};
}

using namespace UiExpressionBenchmarkNamespace;

static void VisibilityExpression(benchmark::State & state)
{
	Setup setup;
	std::shared_ptr<UiExpression::Boolean> const visibility = makeVisibility();
	for (auto _ : state)
		for (int evaluation = 0; evaluation < cms_evaluations; ++evaluation)
			benchmark::DoNotOptimize(visibility->evaluate(setup.window, setup.suffix));
	state.SetItemsProcessed(state.iterations() * cms_evaluations);
}
BENCHMARK(VisibilityExpression);

// The reference: the same questions in the same order, written by hand.
static void ReferenceHandWrittenVisibility(benchmark::State & state)
{
	Setup setup;
	CrcString const hidden("hud|hidden");
	CrcString const open("hud|open");
	CrcString const busy("hud|busy");
	CrcString const level("hud|level");
	CrcString const ratio("hud|ratio");
	CrcString const mode("hud|mode");
	UiParameterInterface & window = setup.window;
	std::string const & suffix = setup.suffix;
	for (auto _ : state)
		for (int evaluation = 0; evaluation < cms_evaluations; ++evaluation)
		{
			// floor(x + 0.5) stands in for the expression's round: floor(1.2 + 0.5) = 1; the
			// short-circuits give the same order of questions as the tree.
			bool const visible = (window.getBooleanWithSuffix(hidden, suffix) || window.getBooleanWithSuffix(open, suffix))
				&& !window.getBooleanWithSuffix(busy, suffix)
				&& (static_cast<float>(window.getIntegerWithSuffix(level, suffix)) > std::floor(window.getFloatWithSuffix(ratio, suffix) + 0.5f)
					|| window.getStringWithSuffix(mode, suffix) == "x");
			benchmark::DoNotOptimize(visible);
		}
	state.SetItemsProcessed(state.iterations() * cms_evaluations);
}
BENCHMARK(ReferenceHandWrittenVisibility);
