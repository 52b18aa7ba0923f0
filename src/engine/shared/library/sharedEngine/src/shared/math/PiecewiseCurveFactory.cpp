/*
 * Keeps one factory pointer per value type, created by install and deleted by remove, which
 * install puts on the exit chain. create, registerTag and unregisterTag forward to that factory
 * and are fatal while it is absent. The templates are defined here and instantiated at the end for
 * float, FloatArgb and Vector, matching the extern declarations in the header.
 */
#include "shared/math/PiecewiseCurveFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileFactory.h"

template <typename T>
DataFileFactory<Curve<T>> * PiecewiseCurveFactory<T>::ms_piecewiseCurveDataFileFactory = nullptr;

template <typename T>
void PiecewiseCurveFactory<T>::install(char const * const name)
{
	// A second install is fatal rather than replacing the factory that existing tags are bound to.
	FATAL(ms_piecewiseCurveDataFileFactory != nullptr, ("%s: already installed", name));
	ms_piecewiseCurveDataFileFactory = new DataFileFactory<Curve<T>>(name, 1);
	ExitChain::add(&PiecewiseCurveFactory<T>::remove, name);
}

template <typename T>
void PiecewiseCurveFactory<T>::remove()
{
	FATAL(ms_piecewiseCurveDataFileFactory == nullptr, ("not installed"));
	delete ms_piecewiseCurveDataFileFactory;
	// Reset after the delete so that isInstalled reports false and a later install is allowed.
	ms_piecewiseCurveDataFileFactory = nullptr;
}

template <typename T>
bool PiecewiseCurveFactory<T>::isInstalled()
{
	return ms_piecewiseCurveDataFileFactory != nullptr;
}

template <typename T>
std::shared_ptr<Curve<T>> PiecewiseCurveFactory<T>::create(DataFileReadInterface & reader)
{
	FATAL(ms_piecewiseCurveDataFileFactory == nullptr, ("not installed"));
	return ms_piecewiseCurveDataFileFactory->create(reader);
}

template <typename T>
void PiecewiseCurveFactory<T>::registerTag(Tag const tag, CreateFunction const createFunction)
{
	FATAL(ms_piecewiseCurveDataFileFactory == nullptr, ("not installed"));
	ms_piecewiseCurveDataFileFactory->bind(tag, createFunction);
}

template <typename T>
void PiecewiseCurveFactory<T>::unregisterTag(Tag const tag)
{
	FATAL(ms_piecewiseCurveDataFileFactory == nullptr, ("not installed"));
	ms_piecewiseCurveDataFileFactory->unbind(tag);
}

template class PiecewiseCurveFactory<float>;
template class PiecewiseCurveFactory<FloatArgb>;
template class PiecewiseCurveFactory<Vector>;
