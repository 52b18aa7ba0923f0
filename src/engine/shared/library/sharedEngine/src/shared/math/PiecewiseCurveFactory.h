#ifndef INCLUDED_PiecewiseCurveFactory_H
#define INCLUDED_PiecewiseCurveFactory_H

#include "shared/data/Tag.h"
#include "shared/math/Curve.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Vector.h"

class DataFileReadInterface;
template <typename T> class DataFileFactory;

// Makes curves of one value type from data files by the tag of their form. Every
// operation but install is fatal "not installed" before install or after removal.
template <typename T>
class PiecewiseCurveFactory
{
public:
	typedef std::shared_ptr<Curve<T>> (*CreateFunction)(DataFileReadInterface & reader);

	// Creates the factory under the name, reporting unbound tags; the exit chain removes it
	// under the same name.
	static void install(char const * name);
	static void remove();
	static bool isInstalled();

	static std::shared_ptr<Curve<T>> create(DataFileReadInterface & reader);
	static void registerTag(Tag tag, CreateFunction createFunction);
	static void unregisterTag(Tag tag);

private:
	static DataFileFactory<Curve<T>> * ms_piecewiseCurveDataFileFactory;
};

extern template class PiecewiseCurveFactory<float>;
extern template class PiecewiseCurveFactory<FloatArgb>;
extern template class PiecewiseCurveFactory<Vector>;

#endif
