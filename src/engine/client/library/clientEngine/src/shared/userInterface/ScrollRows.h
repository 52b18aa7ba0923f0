#ifndef INCLUDED_ScrollRows_H
#define INCLUDED_ScrollRows_H

#include "shared/core/Types.h"

// The row arithmetic of the controls that scroll a column of equal cells (lists and wheels).
// Row counts come from labels that the game answers and cell sizes from page data, so a
// content length (cells × count) easily leaves the int32 range: everything here is worked in
// 64 bits and brought back into the int32 range only where a scroll position is made.
//
// Positions follow the scroll tracker's convention: 0 at the start of the content, negative
// toward its end. Drawing looks at the rows whose cells can touch the control's rectangle,
// found directly from the scroll position, so that its cost follows the visible rows and not
// the row count.
namespace ScrollRows
{
	int32 clampToInt32(int64 value);
	int32 clampPosition(int64 value, int32 minimum, int32 maximum);

	// count cells of the given length and a fixed extra (header and footer).
	int64 contentLength(int32 cellLength, int64 count, int64 extra);
	// The resting range is [visible − max(visible, content), 0].
	int32 restingMinimum(int32 visible, int64 content);
	// A drag may pull the content to −max(visible, content).
	int32 dragMinimum(int32 visible, int64 content);
	// What is shown for a position beyond the resting range: half of the overshoot.
	int32 displayOffset(int32 position, int32 restingMinimum);

	// The rows [first, end) among count whose cells [start + r × cell, start + (r + 1) × cell]
	// touch [low, high] (touching edges count). None when the cell is shorter than 1.
	struct Span
	{
		int32 first;
		int32 end;
	};
	Span touchingRows(int64 start, int32 cellLength, int32 count, int64 low, int64 high);

	// The row under a point q along the axis from the first row's start: −1 before it;
	// the row may lie at or beyond the row count. The cell must be at least 1 long.
	int64 rowAt(int64 distance, int32 cellLength);
}

#endif
