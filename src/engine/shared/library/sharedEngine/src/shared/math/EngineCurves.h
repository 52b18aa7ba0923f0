#ifndef INCLUDED_EngineCurves_H
#define INCLUDED_EngineCurves_H

// The engine's curves: a factory per value type, each followed by the kinds it makes. A new
// kind adds one line to install; the set-up never changes for it.
class EngineCurves
{
public:
	static void install();
};

#endif
