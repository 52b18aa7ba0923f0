#ifndef INCLUDED_AlterTime_H
#define INCLUDED_AlterTime_H

// What an alter answers: the seconds until the object wants its next alter; FLT_MAX when it
// wants none until it is scheduled again, -1 when it is to be removed. An object, its
// appearance, its properties and its children each answer, the object answers the least of
// them, and the world's scheduler acts on that.
class AlterTime
{
public:
	// IEEE minNum of two alter answers: a NaN loses.
	static float minimum(float a, float b)
	{
		return (b < a || a != a) ? b : a;
	}
};

#endif
