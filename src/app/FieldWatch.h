#pragma once

#include <QList>
#include <QObject>

// Runs `slot` in `context` whenever one of `fields` of a model part changed.
// A panel redraws for the fields it shows only, not for every change of the
// parts it reads.
template <typename Part, typename Slot>
QMetaObject::Connection watchFields(const Part &part, QList<typename Part::Field> fields, const QObject *context, Slot slot)
{
    return QObject::connect(&part, &Part::changed, context,
                            [fields = std::move(fields), slot = std::move(slot)](typename Part::Field field) {
                                if (fields.contains(field))
                                    slot();
                            });
}
