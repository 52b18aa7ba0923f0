/*
 * Builds a tree of timing nodes, one per distinct name under each parent. enter pushes a start
 * tick and descends, creating the child on first use; leave adds the elapsed ticks to the current
 * node and climbs back. When the start-tick stack empties, the frame ends: every node is scaled,
 * shown nodes go to each reporter, parents before children, and values and counts are cleared
 * while the nodes stay.
 */
#include "shared/time/Profiler.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/Os.h"
#include "shared/time/DebugOutput.h"

#include <algorithm>
#include <vector>

namespace ProfilerNamespace
{
	struct ProfilerNode
	{
		char const * name = nullptr;
		ProfilerNode * parent = nullptr;
		// Ticks while the frame runs, the scaled value while it is reported.
		int64 value = 0;
		int32 count = 0;
		// Children are held by pointer so that a parent link stays valid when the array grows.
		std::vector<std::unique_ptr<ProfilerNode>> children;
		// A new node stays unreported until a frame scales its value to at least the threshold.
		bool hidden = true;
	};

	class DefaultReporter : public Profiler::Reporter
	{
	public:
		bool begin(int64 frameTotal) override;
		void end() override;
		void report(int depth, int64 value, int32 count, char const * name) override;
	};

	char const * const cms_profilerSection = "SharedEngine/Profiler";

	// The root is never entered itself; its children are the outermost blocks, and current points
	// at it between frames.
	ProfilerNode ms_profilerRoot;
	ProfilerNode * ms_profilerCurrent = &ms_profilerRoot;
	// One start tick per open block; its size is the nesting depth, and its emptying ends the
	// frame.
	std::vector<uint64> ms_profilerStartTicks;
	bool ms_profilerEnabled = false;
	// While set, nodes under the threshold are hidden again. enable sets it and each frame end
	// clears it, so that hiding applies to one frame.
	bool ms_profilerHideBelowThreshold = false;
	int const cms_defaultTickScale = 100;
	bool const cms_defaultReportPercent = true;
	int const cms_defaultReportThreshold = 4;
	int ms_profilerTickScale = cms_defaultTickScale;
	bool ms_profilerReportPercent = cms_defaultReportPercent;
	int ms_profilerReportThreshold = cms_defaultReportThreshold;

	std::vector<std::shared_ptr<Profiler::Reporter>> & getProfilerReporters()
	{
		static std::vector<std::shared_ptr<Profiler::Reporter>> reporters{std::make_shared<DefaultReporter>()};
		return reporters;
	}

	void scaleProfilerNode(ProfilerNode & node, int64 const divisor)
	{
		// Example in per cent: a value of 250 ticks, a tick scale of 100 and a frame total of
		// 1,000 ticks give 250 * 100 / 1000 = 25.
		node.value = divisor != 0 ? node.value * ms_profilerTickScale / divisor : 0;
		// Once shown, a node stays shown in later frames unless hiding below the threshold is
		// asked for again; the root is never shown.
		if (&node != &ms_profilerRoot && node.value >= ms_profilerReportThreshold)
			node.hidden = false;
		else if (ms_profilerHideBelowThreshold)
			node.hidden = true;
		for (std::unique_ptr<ProfilerNode> const & child : node.children)
			scaleProfilerNode(*child, divisor);
	}

	void reportProfilerNode(Profiler::Reporter & reporter, ProfilerNode const & node, int const depth)
	{
		if (!node.hidden)
			reporter.report(depth, node.value, node.count, node.name);
		for (std::unique_ptr<ProfilerNode> const & child : node.children)
			reportProfilerNode(reporter, *child, depth + 1);
	}

	void clearProfilerNode(ProfilerNode & node)
	{
		node.value = 0;
		node.count = 0;
		for (std::unique_ptr<ProfilerNode> const & child : node.children)
			clearProfilerNode(*child);
	}

	void endProfilerFrame()
	{
		// The total sums the outermost blocks only, so nested time is not counted twice.
		int64 total = 0;
		for (std::unique_ptr<ProfilerNode> const & child : ms_profilerRoot.children)
			total += child->value;

		// Without per cent the divisor is the tick scale squared, so a value becomes ticks divided
		// by the scale; with per cent it is the total, never below 1.
		int64 divisor = static_cast<int64>(ms_profilerTickScale) * ms_profilerTickScale;
		if (ms_profilerReportPercent)
			divisor = total > 0 ? total : 1;

		scaleProfilerNode(ms_profilerRoot, divisor);
		ms_profilerHideBelowThreshold = false;

		// A reporter may take itself off while it reports.
		std::vector<std::shared_ptr<Profiler::Reporter>> const reporters = getProfilerReporters();
		for (std::shared_ptr<Profiler::Reporter> const & reporter : reporters)
		{
			// A reporter that declines gets neither report nor end calls.
			if (!reporter->begin(total))
				continue;
			reportProfilerNode(*reporter, ms_profilerRoot, 0);
			reporter->end();
		}

		// Values and counts go back to zero but the nodes stay, so the next frame finds its blocks
		// again without allocating.
		clearProfilerNode(ms_profilerRoot);
	}
}

using namespace ProfilerNamespace;

bool DefaultReporter::begin(int64)
{
	DebugOutput::printf(">> Profiler report begin <<\n");
	return true;
}

void DefaultReporter::end()
{
	DebugOutput::printf(">> Profiler report end <<\n");
}

void DefaultReporter::report(int const depth, int64 const value, int32 const count, char const * const name)
{
	// Indents two spaces per depth, then prints the right-aligned value, the count and the name; a
	// null name prints as empty.
	DebugOutput::printf("%*s%12lld  %8d  %s\n", depth * 2, "", static_cast<long long>(value), static_cast<int>(count), name ? name : "");
}

Profiler::Block::Block(char const * const name)
{
	Profiler::enter(name);
}

Profiler::Block::~Block()
{
	Profiler::leave();
}

void Profiler::enable()
{
	// Without a configuration the defaults hold, whatever an earlier one said.
	bool const configured = ConfigFile::isInstalled();
	// The tick scale, the per-cent mode and the threshold are read afresh on every enable.
	ms_profilerTickScale = configured ? ConfigFile::getKeyInt(cms_profilerSection, "tickScale", cms_defaultTickScale) : cms_defaultTickScale;
	ms_profilerReportPercent = configured ? ConfigFile::getKeyBool(cms_profilerSection, "reportPercent", cms_defaultReportPercent) : cms_defaultReportPercent;
	ms_profilerReportThreshold = configured ? ConfigFile::getKeyInt(cms_profilerSection, "reportThreshold", cms_defaultReportThreshold) : cms_defaultReportThreshold;
	// A scale of zero or below becomes 1, so the divisor without per cent is never zero.
	if (ms_profilerTickScale <= 0)
		ms_profilerTickScale = 1;
	ms_profilerRoot.count = 1;
	// Hiding is on, so the first frame reports only blocks at or over the threshold.
	ms_profilerHideBelowThreshold = true;
	ms_profilerEnabled = true;
}

void Profiler::disable()
{
	ms_profilerEnabled = false;
	ms_profilerCurrent = &ms_profilerRoot;
	ms_profilerStartTicks.clear();
	// The blocks' names are the callers', valid while they profile: the next enable starts
	// a tree of its own.
	ms_profilerRoot.children.clear();
	clearProfilerNode(ms_profilerRoot);
}

bool Profiler::isEnabled()
{
	return ms_profilerEnabled;
}

void Profiler::enter(char const * const name)
{
	if (!ms_profilerEnabled)
		return;
	// Off while the tree changes, so that nothing this does is profiled.
	ms_profilerEnabled = false;

	ms_profilerStartTicks.push_back(Os::getHighResolutionTime());

	ProfilerNode * found = nullptr;
	for (std::unique_ptr<ProfilerNode> const & child : ms_profilerCurrent->children)
		if (child->name == name)
		{
			found = child.get();
			break;
		}
	if (!found)
	{
		std::unique_ptr<ProfilerNode> node = std::make_unique<ProfilerNode>();
		node->name = name;
		node->parent = ms_profilerCurrent;
		found = node.get();
		ms_profilerCurrent->children.push_back(std::move(node));
	}
	ms_profilerCurrent = found;

	ms_profilerEnabled = true;
}

void Profiler::leave()
{
	if (!ms_profilerEnabled || ms_profilerStartTicks.empty())
		return;

	uint64 const now = Os::getHighResolutionTime();
	++ms_profilerCurrent->count;
	ms_profilerCurrent->value += static_cast<int64>(now - ms_profilerStartTicks.back());
	if (ms_profilerCurrent->parent)
		ms_profilerCurrent = ms_profilerCurrent->parent;
	ms_profilerStartTicks.pop_back();

	if (ms_profilerStartTicks.empty())
		endProfilerFrame();
}

void Profiler::hideBelowThreshold()
{
	ms_profilerHideBelowThreshold = true;
}

void Profiler::setReportPercent(bool const reportPercent)
{
	ms_profilerReportPercent = reportPercent;
}

void Profiler::addReporter(std::shared_ptr<Reporter> const & reporter)
{
	if (reporter)
		getProfilerReporters().push_back(reporter);
}

void Profiler::removeReporter(std::shared_ptr<Reporter> const & reporter)
{
	std::vector<std::shared_ptr<Reporter>> & reporters = getProfilerReporters();
	reporters.erase(std::remove(reporters.begin(), reporters.end(), reporter), reporters.end());
}
