#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Records every signal a model declares itself (not QObject's own), by name,
// so a test can say that an assignment notified nobody at all.
class AnySignal : public QObject {
    Q_OBJECT
public:
    explicit AnySignal(QObject *source)
    {
        const QMetaObject *meta = source->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                connect(source, method, this, slot);
        }
    }

    QStringList names;

public Q_SLOTS:
    void hit() { names.append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name())); }
};
