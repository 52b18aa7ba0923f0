/*
 * Integer row arithmetic for scrolling lists, with rounding that stays correct for negative
 * positions. Every intermediate value is an int64, and values are narrowed to int32 only through
 * clamping.
 */
#include "shared/userInterface/ScrollRows.h"

#include <algorithm>
#include <cstdint>

namespace ScrollRowsNamespace
{
	// Division rounding toward minus infinity; the divisor is positive.
	int64 rowFloorDivide(int64 const numerator, int64 const divisor)
	{
		int64 const quotient = numerator / divisor;
		// C++ division truncates toward zero, so a negative numerator with a remainder needs one
		// less. For example, −7 / 2 gives −3, which becomes −4.
		return (numerator % divisor != 0 && numerator < 0) ? quotient - 1 : quotient;
	}

	int64 rowCeilDivide(int64 const numerator, int64 const divisor)
	{
		int64 const quotient = numerator / divisor;
		// Likewise for a positive numerator with a remainder: 7 / 2 gives 3, which becomes 4.
		return (numerator % divisor != 0 && numerator > 0) ? quotient + 1 : quotient;
	}
}

using namespace ScrollRowsNamespace;

int32 ScrollRows::clampToInt32(int64 const value)
{
	return static_cast<int32>(std::clamp<int64>(value, INT32_MIN, INT32_MAX));
}

int32 ScrollRows::clampPosition(int64 const value, int32 const minimum, int32 const maximum)
{
	// The lower bound wins when the bounds cross, as in the tracker's release.
	return static_cast<int32>(std::max<int64>(minimum, std::min<int64>(maximum, value)));
}

int64 ScrollRows::contentLength(int32 const cellLength, int64 const count, int64 const extra)
{
	return static_cast<int64>(cellLength) * count + extra;
}

int32 ScrollRows::restingMinimum(int32 const visible, int64 const content)
{
	// For example, visible 300 with content 1000 gives −700, while content shorter than the view,
	// such as 100, gives 0.
	return clampToInt32(visible - std::max<int64>(visible, content));
}

int32 ScrollRows::dragMinimum(int32 const visible, int64 const content)
{
	return clampToInt32(-std::max<int64>(visible, content));
}

int32 ScrollRows::displayOffset(int32 const position, int32 const restingMinimum)
{
	int64 const p = position;
	int64 const minimum = restingMinimum;
	if (p < minimum)
		return clampToInt32(minimum - (minimum - p) / 2);
	if (p > 0)
		return static_cast<int32>(p / 2);
	return position;
}

ScrollRows::Span ScrollRows::touchingRows(int64 const start, int32 const cellLength, int32 const count, int64 const low, int64 const high)
{
	if (cellLength < 1 || count <= 0)
		return Span{0, 0};
	// Row r touches when start + r × cell <= high and start + (r + 1) × cell >= low.
	int64 const first = std::max<int64>(0, rowCeilDivide(low - start - cellLength, cellLength));
	int64 const last = std::min<int64>(count - 1, rowFloorDivide(high - start, cellLength));
	if (last < first)
		return Span{0, 0};
	return Span{static_cast<int32>(first), static_cast<int32>(last + 1)};
}

int64 ScrollRows::rowAt(int64 const distance, int32 const cellLength)
{
	// Any negative distance is −1; otherwise, distances 0 to cell − 1 fall in row 0.
	return distance < 0 ? -1 : distance / cellLength;
}
