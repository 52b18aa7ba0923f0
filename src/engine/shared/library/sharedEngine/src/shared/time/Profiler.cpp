#include "shared/time/Profiler.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/Os.h"
#include "shared/time/DebugOutput.h"

#include <algorithm>
#include <vector>

namespace ProfilerNamespace
{
	struct Node
	{
		char const * name = nullptr;
		Node * parent = nullptr;
		// Ticks while the frame runs, the scaled value while it is reported.
		int64 value = 0;
		int32 count = 0;
		// Children are held by pointer so that a parent link stays valid when the array grows.
		std::vector<std::unique_ptr<Node>> children;
		bool hidden = true;
	};

	class DefaultReporter : public Profiler::Reporter
	{
	public:
		bool begin(int64 frameTotal) override;
		void end() override;
		void report(int depth, int64 value, int32 count, char const * name) override;
	};

	char const * const cms_section = "SharedEngine/Profiler";

	Node ms_root;
	Node * ms_current = &ms_root;
	std::vector<uint64> ms_startTicks;
	bool ms_enabled = false;
	bool ms_hideBelowThreshold = false;
	int ms_tickScale = 100;
	bool ms_reportPercent = true;
	int ms_reportThreshold = 4;

	std::vector<std::shared_ptr<Profiler::Reporter>> & getReporters()
	{
		static std::vector<std::shared_ptr<Profiler::Reporter>> reporters{std::make_shared<DefaultReporter>()};
		return reporters;
	}

	void scale(Node & node, int64 const divisor)
	{
		node.value = divisor != 0 ? node.value * ms_tickScale / divisor : 0;
		if (&node != &ms_root && node.value >= ms_reportThreshold)
			node.hidden = false;
		else if (ms_hideBelowThreshold)
			node.hidden = true;
		for (std::unique_ptr<Node> const & child : node.children)
			scale(*child, divisor);
	}

	void report(Profiler::Reporter & reporter, Node const & node, int const depth)
	{
		if (!node.hidden)
			reporter.report(depth, node.value, node.count, node.name);
		for (std::unique_ptr<Node> const & child : node.children)
			report(reporter, *child, depth + 1);
	}

	void clear(Node & node)
	{
		node.value = 0;
		node.count = 0;
		for (std::unique_ptr<Node> const & child : node.children)
			clear(*child);
	}

	void endFrame()
	{
		int64 total = 0;
		for (std::unique_ptr<Node> const & child : ms_root.children)
			total += child->value;

		int64 divisor = static_cast<int64>(ms_tickScale) * ms_tickScale;
		if (ms_reportPercent)
			divisor = total > 0 ? total : 1;

		scale(ms_root, divisor);
		ms_hideBelowThreshold = false;

		// A reporter may take itself off while it reports.
		std::vector<std::shared_ptr<Profiler::Reporter>> const reporters = getReporters();
		for (std::shared_ptr<Profiler::Reporter> const & reporter : reporters)
		{
			if (!reporter->begin(total))
				continue;
			report(*reporter, ms_root, 0);
			reporter->end();
		}

		clear(ms_root);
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
	if (ConfigFile::isInstalled())
	{
		ms_tickScale = ConfigFile::getKeyInt(cms_section, "tickScale", 100);
		ms_reportPercent = ConfigFile::getKeyBool(cms_section, "reportPercent", true);
		ms_reportThreshold = ConfigFile::getKeyInt(cms_section, "reportThreshold", 4);
	}
	if (ms_tickScale <= 0)
		ms_tickScale = 1;
	ms_root.count = 1;
	ms_hideBelowThreshold = true;
	ms_enabled = true;
}

void Profiler::disable()
{
	ms_enabled = false;
	ms_current = &ms_root;
	ms_startTicks.clear();
}

bool Profiler::isEnabled()
{
	return ms_enabled;
}

void Profiler::enter(char const * const name)
{
	if (!ms_enabled)
		return;
	// Off while the tree changes, so that nothing this does is profiled.
	ms_enabled = false;

	ms_startTicks.push_back(Os::getHighResolutionTime());

	Node * found = nullptr;
	for (std::unique_ptr<Node> const & child : ms_current->children)
		if (child->name == name)
		{
			found = child.get();
			break;
		}
	if (!found)
	{
		std::unique_ptr<Node> node = std::make_unique<Node>();
		node->name = name;
		node->parent = ms_current;
		found = node.get();
		ms_current->children.push_back(std::move(node));
	}
	ms_current = found;

	ms_enabled = true;
}

void Profiler::leave()
{
	if (!ms_enabled || ms_startTicks.empty())
		return;

	uint64 const now = Os::getHighResolutionTime();
	++ms_current->count;
	ms_current->value += static_cast<int64>(now - ms_startTicks.back());
	if (ms_current->parent)
		ms_current = ms_current->parent;
	ms_startTicks.pop_back();

	if (ms_startTicks.empty())
		endFrame();
}

void Profiler::hideBelowThreshold()
{
	ms_hideBelowThreshold = true;
}

void Profiler::setReportPercent(bool const reportPercent)
{
	ms_reportPercent = reportPercent;
}

void Profiler::addReporter(std::shared_ptr<Reporter> const & reporter)
{
	if (reporter)
		getReporters().push_back(reporter);
}

void Profiler::removeReporter(std::shared_ptr<Reporter> const & reporter)
{
	std::vector<std::shared_ptr<Reporter>> & reporters = getReporters();
	reporters.erase(std::remove(reporters.begin(), reporters.end(), reporter), reporters.end());
}
