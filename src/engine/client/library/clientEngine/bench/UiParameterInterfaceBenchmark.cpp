#include "shared/core/CrcString.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include "testSupport/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace UiParameterInterfaceBenchmarkNamespace
{
	int const cms_requests = 10000;

	// Answers an integer label of its own and declines the others, as most helpers do.
	class DecliningHelper : public UiParameterInterfaceHelper
	{
	public:
		explicit DecliningHelper(char const * const label) :
			m_label(label)
		{
		}

		__attribute__((noinline)) bool getInteger(CrcString const & label, int32 & out) override
		{
			if (label.getCrc() == m_label.getCrc())
			{
				out = 1;
				return true;
			}
			return false;
		}

	private:
		CrcString m_label;
	};

	// Answers no integers at all, keeping the base's refusal: a helper of other labels.
	class OtherHelper : public UiParameterInterfaceHelper
	{
	};

	// Answers the inventory slot labels by their CRCs.
	class SlotHelper : public UiParameterInterfaceHelper
	{
	public:
		SlotHelper() :
			m_slot("inventory|slot_"),
			m_slotThree("inventory|slot_3")
		{
		}

		__attribute__((noinline)) bool getInteger(CrcString const & label, int32 & out) override
		{
			if (label.getCrc() == m_slot.getCrc() || label.getCrc() == m_slotThree.getCrc())
			{
				out = 3;
				return true;
			}
			return false;
		}

	private:
		CrcString m_slot;
		CrcString m_slotThree;
	};

	class Window : public UiParameterInterface
	{
	};

	// Two helpers that do not answer, then the one that does.
	struct Setup
	{
		explicit Setup(bool const declining = true)
		{
			for (char const * const label : {"character|level", "inventory|gold"})
			{
				if (declining)
					window.addHelper(std::make_shared<DecliningHelper>(label));
				else
					window.addHelper(std::make_shared<OtherHelper>());
			}
			window.addHelper(slots);
		}

		Window window;
		std::shared_ptr<SlotHelper> slots = std::make_shared<SlotHelper>();
		CrcString const label{"inventory|slot_"};
	};

	void requestsWithSuffix(benchmark::State & state, std::string const & suffix, bool const declining = true)
	{
		Setup setup(declining);
		// Asked as a control asks: through the interface, whatever window is behind it.
		UiParameterInterface * window = &setup.window;
		benchmark::DoNotOptimize(window);
		size_t allocations = 0;
		for (auto _ : state)
		{
			AllocationCounter const counter;
			for (int request = 0; request < cms_requests; ++request)
				benchmark::DoNotOptimize(window->getIntegerWithSuffix(setup.label, suffix));
			allocations += counter.getAllocations();
		}
		state.SetItemsProcessed(state.iterations() * cms_requests);
		state.counters["allocationsPerRequest"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * cms_requests);
	}
}

using namespace UiParameterInterfaceBenchmarkNamespace;

static void GetIntegerWithSuffixEmpty(benchmark::State & state)
{
	requestsWithSuffix(state, std::string());
}
BENCHMARK(GetIntegerWithSuffixEmpty);

// The same with the first two helpers answering no integers: the interface's own cost.
static void GetIntegerWithSuffixEmptyOtherHelpers(benchmark::State & state)
{
	requestsWithSuffix(state, std::string(), false);
}
BENCHMARK(GetIntegerWithSuffixEmptyOtherHelpers);

static void GetIntegerWithSuffixThree(benchmark::State & state)
{
	requestsWithSuffix(state, "3");
}
BENCHMARK(GetIntegerWithSuffixThree);

// The reference: the answering helper asked directly with the same label.
static void ReferenceHelperGetInteger(benchmark::State & state)
{
	Setup setup;
	UiParameterInterfaceHelper & helper = *setup.slots;
	for (auto _ : state)
	{
		for (int request = 0; request < cms_requests; ++request)
		{
			int32 value = 0;
			benchmark::DoNotOptimize(helper.getInteger(setup.label, value));
			benchmark::DoNotOptimize(value);
		}
	}
	state.SetItemsProcessed(state.iterations() * cms_requests);
}
BENCHMARK(ReferenceHelperGetInteger);
