#ifndef INCLUDED_Curve_H
#define INCLUDED_Curve_H

#include <memory>

class DataFileWriteInterface;

// A value of type T (float, FloatArgb or Vector) as a function of a time.
template <typename T>
class Curve
{
public:
	Curve() = default;
	virtual ~Curve() = default;
	Curve(Curve const &) = default;
	Curve & operator=(Curve const &) = default;

	virtual T getValue(float time) const = 0;
	virtual std::unique_ptr<Curve<T>> clone() const = 0;
	virtual void write(DataFileWriteInterface & writer) const = 0;
};

#endif
