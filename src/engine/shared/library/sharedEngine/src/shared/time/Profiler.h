#ifndef INCLUDED_Profiler_H
#define INCLUDED_Profiler_H

#include "shared/core/Types.h"

#include <memory>

// A tree of named blocks timed once per frame. The outermost block closing ends the frame:
// the values are scaled (by default to per cent of the frame), handed to the reporters and
// cleared. Block names are compared by address, so callers pass literals.
class Profiler
{
public:
	class Reporter
	{
	public:
		virtual ~Reporter() = default;
		// Returns whether this reporter wants the frame's blocks.
		virtual bool begin(int64 frameTotal) = 0;
		virtual void end() = 0;
		virtual void report(int depth, int64 value, int32 count, char const * name) = 0;
	};

	// Enters a block for its scope.
	class Block
	{
	public:
		explicit Block(char const * name);
		~Block();
		Block(Block const &) = delete;
		Block & operator=(Block const &) = delete;
	};

	static void enable();
	static void disable();
	static bool isEnabled();

	static void enter(char const * name);
	static void leave();

	static void hideBelowThreshold();
	static void setReportPercent(bool reportPercent);

	// The default reporter, writing through DebugOutput, is there from the start.
	static void addReporter(std::shared_ptr<Reporter> const & reporter);
	static void removeReporter(std::shared_ptr<Reporter> const & reporter);
};

#endif
